/*
 * Pins the paging record from both ends: how JSON is read into it and written back, how copyWith
 * changes it, and how it becomes the query string of a list request. Most tests start either from
 * metadata(), a body with a value for every key, or from PaginationMetadataModel::initial(), and
 * change little, so that a failure points at one rule. The query tests compare whole strings,
 * which fixes the order of the parameters, the spelling of numbers and the percent encoding.
 * Nothing here needs a server, and the tests share only constants.
 */
#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_record.h"
#include "records/shared/metadata_utilities.h"
#include "sample_records.h"

#include <QTest>
#include <QUrlQuery>

#include <limits>

using namespace SampleRecords;

namespace {
// The values differ from those of initial() wherever a default could hide a lost key: page 2
// instead of 1, flags true instead of false. QJsonObject sorts its keys, so the text made from
// this does not have the order written here and reading must not depend on order.
QJsonObject metadata() {
    return {{"baseUrl", "api/v1/products"},
            {"currentPage", 2},
            {"totalCount", 45},
            {"totalPages", 5},
            {"hasPrevious", true},
            {"previousUrl", "p1"},
            {"hasNext", true},
            {"nextUrl", "p3"},
            {"orderBy", "Name"},
            {"orderType", "asc"},
            {"query", "pan"},
            {"category", "c"},
            {"brand", "b"},
            {"family", "f"},
            {"unit", "u"},
            {"minPrice", 1.5},
            {"maxPrice", 10},
            {"minStock", 1.0},
            {"maxStock", 99.5},
            {"warehouseFilter", true},
            {"completeProductsList", true},
            {"isInvoice", true}};
}
// The tail of the query for a record whose three flags are false. Flags are sent even when off,
// while an unset filter is left out, so nearly every expected string ends with this.
const QString flagsOff = "&warehouseFilter=false&completeProductsList=false&isInvoice=false";
} // namespace

// Qt Test pairs a slot with its rows by name: x_data() fills the table and x() runs once for each
// row. Renaming one without the other leaves the test without its data.
class TestPaginationMetadata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row alters one key of a body that otherwise decodes, so the expected result depends on
    // that key alone. The replacement is raw JSON text: "" stands for a missing key, "null" for a
    // key that is present with null, and a JSON string has to bring its own quotes.
    void readingRules_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("every key") << text(metadata()) << true;
        // An integer field refuses a number written with a point, even if its value is whole. The
        // row needs raw text because Qt's own JSON writer would print 1.0 as 1 and the difference
        // would be lost.
        QTest::newRow("currentPage 1.0") << withKey(metadata(), "currentPage", "1.0") << false;
        QTest::newRow("totalCount as text")
            << withKey(metadata(), "totalCount", R"("45")") << false;
        QTest::newRow("no baseUrl") << withKey(metadata(), "baseUrl", "") << false;
        // For a required key null is as bad as no key: the whole record is refused rather than
        // filled with 0.
        QTest::newRow("no totalPages") << withKey(metadata(), "totalPages", "null") << false;
        QTest::newRow("no hasNext") << withKey(metadata(), "hasNext", "") << false;
        QTest::newRow("hasPrevious as text")
            << withKey(metadata(), "hasPrevious", R"("true")") << false;
        QTest::newRow("nextUrl null") << withKey(metadata(), "nextUrl", "null") << true;
        QTest::newRow("query as number") << withKey(metadata(), "query", "5") << false;
        // Fields of type double are wider than the integer ones: 5 is accepted here, while 1.0 is
        // refused for currentPage. Text that looks like a number is refused for both.
        QTest::newRow("minPrice as integer") << withKey(metadata(), "minPrice", "5") << true;
        QTest::newRow("minPrice as text") << withKey(metadata(), "minPrice", R"("5")") << false;
        // The three flags may be null or absent, yet a value of another type still fails, so 0 is
        // not taken as false.
        QTest::newRow("flag null") << withKey(metadata(), "isInvoice", "null") << true;
        QTest::newRow("flag absent") << withKey(metadata(), "warehouseFilter", "") << true;
        QTest::newRow("flag as number")
            << withKey(metadata(), "completeProductsList", "0") << false;
        // A list around one good record is not unwrapped.
        QTest::newRow("as list") << QByteArray("[" + text(metadata()) + "]") << false;
    }
    void readingRules() {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        // Only success or failure is compared here; what the fields hold afterwards is checked in
        // values().
        QCOMPARE(Json::decode<PaginationMetadataModel>(body).has_value(), decodes);
    }

    void values() {
        const auto read =
            Json::decode<PaginationMetadataModel>(withKey(metadata(), "minPrice", "5"));
        // The body says 5 without a point, so this shows that the integer was turned into a double
        // and not dropped. maxPrice, given as 10, takes the same path.
        QCOMPARE(read->minPrice, std::optional<double>(5.0));
        QCOMPARE(read->maxPrice, std::optional<double>(10.0));
        QCOMPARE(read->currentPage, 2);
        QCOMPARE(read->totalPages, 5);
        // Just the six required keys. Every other field falls back to its default, null for the
        // optional ones and false for the flags, which makes the result equal to initial(). The
        // empty baseUrl and the zero totals pass because a required key must be present, not
        // filled.
        const auto bare = Json::decode<PaginationMetadataModel>(
            R"({"baseUrl":"","currentPage":1,"totalCount":0,"totalPages":0,"hasPrevious":false,"hasNext":false})");
        QVERIFY(bare == PaginationMetadataModel::initial());
    }

    // Compared byte by byte, so the order of the keys counts as well as their values. Unset
    // optional fields are written as null instead of being left out, and doing otherwise would
    // change the text without changing the record.
    void writerWritesAllKeysInOrder() {
        QCOMPARE(Json::encode(PaginationMetadataModel::initial()),
                 QByteArray(
                     R"({"baseUrl":"","currentPage":1,"totalCount":0,"totalPages":0,)"
                     R"("hasPrevious":false,"previousUrl":null,"hasNext":false,"nextUrl":null,)"
                     R"("orderBy":null,"orderType":null,"query":null,"category":null,)"
                     R"("brand":null,"family":null,"unit":null,"minPrice":null,)"
                     R"("maxPrice":null,"minStock":null,"maxStock":null,)"
                     R"("warehouseFilter":false,"completeProductsList":false,"isInvoice":false})"));
        // The round trip compares records, not texts: the first text has its keys sorted by Qt and
        // the second has the writer's order, so the two texts differ although nothing was lost.
        const auto read = Json::decode<PaginationMetadataModel>(text(metadata()));
        QCOMPARE(Json::decode<PaginationMetadataModel>(Json::encode(*read)), read);
    }

    // One optional and one required field stand in for the comparison. Both are assigned directly,
    // since copyWith is tested to leave the addresses as they are.
    void equalityCoversEveryField() {
        const auto read = *Json::decode<PaginationMetadataModel>(text(metadata()));
        PaginationMetadataModel other = read;
        QVERIFY(read == other);
        other.nextUrl = "p4";
        QVERIFY(!(read == other));
        // Going back to the equal record first matters: with nextUrl still changed, the next check
        // would pass even if baseUrl were not compared at all.
        other = read;
        other.baseUrl = "x";
        QVERIFY(!(read == other));
    }

    // A member that is left out or nullopt means "keep what is there", so copyWith cannot set a
    // field back to null. With "abc" held, nullopt gives "abc" and "" gives "". An empty text is a
    // value of its own, and callers use it to switch a filter off.
    void copyWithSetsButNeverClears() {
        const auto read = *Json::decode<PaginationMetadataModel>(text(metadata()));
        QVERIFY(read.copyWith({}) == read);

        const PaginationMetadataModel withQuery = read.copyWith({.query = "abc"});
        QCOMPARE(withQuery.query, std::optional<QString>("abc"));
        QCOMPARE(withQuery.copyWith({.query = std::nullopt}).query, std::optional<QString>("abc"));
        QCOMPARE(withQuery.copyWith({.query = ""}).query, std::optional<QString>(""));

        // Sets all fifteen fields that a caller may change. The four limits get the different
        // values 1 to 4, so a mix-up between minimum and maximum, or price and stock, would show.
        // Designated initializers must follow the order in which the members are declared.
        const PaginationMetadataModel all =
            PaginationMetadataModel::initial().copyWith({.currentPage = 3,
                                                         .orderBy = "Code",
                                                         .orderType = "desc",
                                                         .query = "q",
                                                         .category = "c",
                                                         .brand = "b",
                                                         .family = "f",
                                                         .unit = "u",
                                                         .minPrice = 1,
                                                         .maxPrice = 2,
                                                         .minStock = 3,
                                                         .maxStock = 4,
                                                         .warehouseFilter = true,
                                                         .completeProductsList = true,
                                                         .isInvoice = true});
        // Built by plain assignment so that copyWith is not checked against itself. The fields not
        // named here must agree too, which means that a default-constructed record has the same
        // addresses, counters and previous/next values as initial().
        PaginationMetadataModel expected;
        expected.currentPage = 3;
        expected.orderBy = "Code";
        expected.orderType = "desc";
        expected.query = "q";
        expected.category = "c";
        expected.brand = "b";
        expected.family = "f";
        expected.unit = "u";
        expected.minPrice = 1;
        expected.maxPrice = 2;
        expected.minStock = 3;
        expected.maxStock = 4;
        expected.warehouseFilter = expected.completeProductsList = expected.isInvoice = true;
        QVERIFY(all == expected);

        // The server's counters and addresses always travel unchanged.
        const PaginationMetadataModel copied = read.copyWith({.currentPage = 1});
        // The source holds 45 items, 5 pages and the addresses p1 and p3, so falling back to
        // defaults would be noticed. Nothing is worked out anew either: hasPrevious stays true
        // although the copy now says page 1.
        QCOMPARE(copied.baseUrl, read.baseUrl);
        QCOMPARE(copied.totalCount, read.totalCount);
        QCOMPARE(copied.totalPages, read.totalPages);
        QCOMPARE(copied.hasPrevious, read.hasPrevious);
        QCOMPARE(copied.previousUrl, read.previousUrl);
        QCOMPARE(copied.hasNext, read.hasNext);
        QCOMPARE(copied.nextUrl, read.nextUrl);
    }

    void queryStrings_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<PaginationMetadataModel>("metadata");
        QTest::addColumn<QString>("expected");
        const PaginationMetadataModel initial = PaginationMetadataModel::initial();
        QTest::newRow("initial record") << 1 << initial << "?page=1" + flagsOff;
        // The page comes from the argument alone: the record says 2, the caller says 4, and 4 is
        // sent.
        QTest::newRow("page chosen by the caller")
            << 4 << initial.copyWith({.currentPage = 2}) << "?page=4" + flagsOff;
        // The page is passed on as given, with no lower limit applied.
        QTest::newRow("negative page") << -1 << initial << "?page=-1" + flagsOff;
        // Text is encoded as UTF-8, so é becomes the two bytes C3 A9, and a blank becomes %20 and
        // not a plus sign.
        QTest::newRow("sort, search with accent and blank")
            << 2 << initial.copyWith({.orderBy = "Name", .orderType = "asc", .query = "café 2"})
            << "?page=2&orderBy=Name&orderType=asc&query=caf%C3%A9%202" + flagsOff;
        // A set but empty value is sent as "orderType=", while an unset one leaves no trace. This
        // is the other half of copyWith's rule, since an empty text is the only way to take back a
        // sort or a search.
        QTest::newRow("sort switched off")
            << 1 << initial.copyWith({.orderBy = "Name", .orderType = ""})
            << "?page=1&orderBy=Name&orderType=" + flagsOff;
        QTest::newRow("emptied search")
            << 1 << initial.copyWith({.query = ""}) << "?page=1&query=" + flagsOff;
        QTest::newRow("dotted column")
            << 1 << initial.copyWith({.orderBy = "Invoice.InvoiceNumber"})
            << "?page=1&orderBy=Invoice.InvoiceNumber" + flagsOff;
        // The filters have a fixed order whichever of them are set. Limits are doubles and keep a
        // point even when whole, so 5 is sent as 5.0.
        QTest::newRow("every filter, in order")
            << 1
            << initial.copyWith({.category = "Bebidas",
                                 .brand = "Pilsener",
                                 .family = "F 1",
                                 .unit = "kg",
                                 .minPrice = 5,
                                 .maxPrice = 12.5,
                                 .minStock = 1,
                                 .maxStock = 0.1})
            << "?page=1&category=Bebidas&brand=Pilsener&family=F%201&unit=kg&minPrice=5.0"
               "&maxPrice=12.5&minStock=1.0&maxStock=0.1" +
                   flagsOff;
        QTest::newRow("flags on")
            << 3
            << initial.copyWith(
                   {.warehouseFilter = true, .completeProductsList = true, .isInvoice = true})
            << "?page=3&warehouseFilter=true&completeProductsList=true&isInvoice=true";
    }
    void queryStrings() {
        QFETCH(int, page);
        QFETCH(PaginationMetadataModel, metadata);
        QFETCH(QString, expected);
        QCOMPARE(MetadataUtilities::createSearchParameters(page, metadata), expected);
    }

    // createSortParameters takes no page: the record is on page 7, yet the query asks for page 1
    // and keeps the search "x". The first check stops before the flags, the second covers the
    // string to its end and shows that an empty direction is sent as "orderType=".
    void sortingStartsAgainAtPageOne() {
        const PaginationMetadataModel metadata =
            PaginationMetadataModel::initial().copyWith({.currentPage = 7, .query = "x"});
        const QString query = MetadataUtilities::createSortParameters("Code", "desc", metadata);
        QVERIFY2(query.startsWith("?page=1&orderBy=Code&orderType=desc&query=x"),
                 qPrintable(query));
        QCOMPARE(MetadataUtilities::createSortParameters("Name", "", metadata),
                 "?page=1&orderBy=Name&orderType=&query=x" + flagsOff);
    }

    // A number is written with the fewest digits that still read back as the same double. It stays
    // in plain notation from 1e-6 up to, but not including, 1e21, and takes an exponent outside
    // that range. The plus of an exponent must be sent as %2B, because many readers of a query
    // take a raw plus for a blank.
    void numbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << "10.0";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // In doubles 0.1 + 0.2 is not 0.3, and all seventeen digits are needed to get the same
        // value back.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative") << -3.25 << "-3.25";
        // The last power of ten in plain notation. It still gets its ".0", whereas 1e21 in the
        // next row has an exponent and no point.
        QTest::newRow("1e20, still plain") << 1e20 << "100000000000000000000.0";
        QTest::newRow("1e21, exponent") << 1e21 << "1e%2B21";
        QTest::newRow("1.5e22") << 1.5e22 << "1.5e%2B22";
        // The lower limit of plain notation; one power of ten smaller switches to the exponent, as
        // the next row shows.
        QTest::newRow("1e-6, still plain") << 1e-6 << "0.000001";
        QTest::newRow("1e-7, exponent") << 1e-7 << "1e-7";
        QTest::newRow("-2.5e-8") << -2.5e-8 << "-2.5e-8";
        QTest::newRow("largest") << std::numeric_limits<double>::max()
                                 << "1.7976931348623157e%2B308";
    }
    void numbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        const QString query = MetadataUtilities::createSearchParameters(
            1, PaginationMetadataModel::initial().copyWith({.minPrice = value}));
        // After this check the question mark is cut off with mid(1), since QUrlQuery would
        // otherwise take it as part of the first name. FullyDecoded turns %2B back into a plus
        // before the number is parsed.
        QCOMPARE(query, "?page=1&minPrice=" + text + flagsOff);
        // What the server reads back is the same number.
        const QString sent = QUrlQuery(query.mid(1)).queryItemValue("minPrice", QUrl::FullyDecoded);
        QCOMPARE(sent.toDouble(), value);
    }

    // What a user types must stay inside its own parameter. Each row gives the text and its exact
    // encoding, and the test then decodes the query again to get the typed text back.
    void typedTextComesBackUnchanged_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("encoded");
        // Left raw, the ampersand would end the search at "a" and add a second page parameter.
        QTest::newRow("ampersand and parameter") << "a&page=9"
                                                 << "a%26page%3D9";
        QTest::newRow("hash") << "#1"
                              << "%231";
        QTest::newRow("plus") << "1+1"
                              << "1%2B1";
        QTest::newRow("percent") << "50%"
                                 << "50%25";
        // The typed text is the three characters %20. Its percent sign is encoded too, so decoding
        // once gives %20 again and not a blank.
        QTest::newRow("already encoded") << "%20"
                                         << "%2520";
        QTest::newRow("slash and question") << "a/b?c"
                                            << "a%2Fb%3Fc";
        // Blanks at either end and double ones survive; nothing is trimmed or merged.
        QTest::newRow("blanks") << " a  b "
                                << "%20a%20%20b%20";
        QTest::newRow("Spanish") << "Ñandú"
                                 << "%C3%91and%C3%BA";
        QTest::newRow("unreserved stay") << "Az09-._~"
                                         << "Az09-._~";
        QTest::newRow("quotes and semicolon") << "\"x\";y"
                                              << "%22x%22%3By";
    }
    void typedTextComesBackUnchanged() {
        QFETCH(QString, typed);
        QFETCH(QString, encoded);
        const QString query = MetadataUtilities::createSearchParameters(
            1, PaginationMetadataModel::initial().copyWith({.query = typed}));
        QCOMPARE(query, "?page=1&query=" + encoded + flagsOff);
        const QUrlQuery read(query.mid(1));
        QCOMPARE(read.queryItemValue("query", QUrl::FullyDecoded), typed);
        // The five are page, query and the three flags; "a&page=9" sent raw would make six. The
        // count is what reveals a second page, as queryItemValue returns the first match and would
        // still say 1.
        QCOMPARE(read.queryItems().size(), 5); // nothing injected
        QCOMPARE(read.queryItemValue("page"), QStringLiteral("1"));
    }
};

// The guiless main gives the tests a QCoreApplication and needs no display. The moc include after
// it is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPaginationMetadata)
#include "tst_pagination_metadata.moc"
