/*
 * Checks how two kinds of price record are read from JSON text and written back. The flat
 * price-list row is strict about spelling: its amounts need a decimal or exponent form and its id
 * must be an integer. The larger price-range row, which nests a warehouse, a product and a tax
 * list, takes whole amounts too but keeps the integer rule for its company id. For both types a
 * table of texts states only whether decoding succeeds, and separate tests then compare the
 * decoded values and the encoded text.
 */
#include "platform/json/json_record.h"
#include "records/catalog/prices_range_model.h"
#include "records/catalog/product_prices_list_model.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleRecords;

namespace {
// A complete row that the range tests start from, changing one key at a time. Its tax list is
// taken from the sample product, and pricesRangeValues() relies on that list holding exactly one
// tax.
QJsonObject pricesRange() {
    return {{"id", 5},
            {"warehouseId", 2},
            {"warehouse", warehouse()},
            {"productId", 1},
            {"product", product()},
            {"taxId", 3},
            {"taxes", product().value("taxes")},
            {"price", 0.3},
            {"discount", 5},
            {"initialRange", 10},
            {"finalRange", 49.5},
            {"companyId", 4},
            {"userId", "b2c1-77"}};
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestPriceRangeRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pricesListDecoding_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        // Puts the price into the text exactly as spelled, which a JSON object built from numbers
        // would not guarantee. For example, row("5") yields "price":5 followed by the default
        // discount and ranges, while a second argument replaces those last three amounts.
        const auto row = [](const char *price,
                            const char *rest =
                                R"("discount":2.5,"initialRange":1.0,"finalRange":10.0)") {
            return QByteArray(R"({"id":1,"warehouseId":2,"productId":3,"taxId":4,"price":)") +
                   price + "," + rest + "}";
        };
        QTest::newRow("price as a real") << row("5.0") << true;
        QTest::newRow("price with an exponent") << row("5e0") << true;
        // The spelling decides, not the value: 5 equals 5.0, yet only the form with a fraction or
        // an exponent is accepted. The two rows below hold the range and the discount to the same
        // rule.
        QTest::newRow("price as an integer") << row("5") << false;
        QTest::newRow("range as an integer")
            << row("5.0", R"("discount":2.5,"initialRange":1,"finalRange":10.0)") << false;
        QTest::newRow("discount as an integer")
            << row("5.0", R"("discount":0,"initialRange":1.0,"finalRange":10.0)") << false;
        // Spelled out in full because row() always writes a price key.
        QTest::newRow("price missing")
            << QByteArray(R"({"id":1,"warehouseId":2,"productId":3,"taxId":4,"discount":2.5,)"
                          R"("initialRange":1.0,"finalRange":10.0})")
            << false;
        QTest::newRow("price null") << row("null") << false;
        QTest::newRow("price as text") << row(R"("5.0")") << false;
        // The reverse of the amounts rule: an id written as 1.0 is refused although its value is
        // whole.
        QTest::newRow("id as a real")
            << QByteArray(R"({"id":1.0,"warehouseId":2,"productId":3,"taxId":4,"price":5.0,)"
                          R"("discount":2.5,"initialRange":1.0,"finalRange":10.0})")
            << false;
    }
    void pricesListDecoding() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QCOMPARE(Json::decode<ProductPricesListModel>(text).has_value(), decodes);
    }

    void pricesListReadsAndWritesEveryField() {
        const QByteArray text = R"({"id":1,"warehouseId":2,"productId":3,"taxId":4,"price":5.5,)"
                                R"("discount":2.5,"initialRange":1.0,"finalRange":10.0})";
        const auto row = Json::decode<ProductPricesListModel>(text);
        QVERIFY(row);
        QCOMPARE(*row, (ProductPricesListModel{1, 2, 3, 4, 5.5, 2.5, 1.0, 10.0}));
        // Compared byte for byte, so this also fixes the key order and the trailing .0 of 1.0 and
        // 10.0.
        QCOMPARE(Json::encode(*row), text);
        // What the client writes reads back, whole amounts included.
        const ProductPricesListModel whole{7, 1, 9, 2, 5.0, 0.0, 11.0, 20.0};
        // The encoder has to write 0.0 and 5.0 with their fraction, because the decoder refuses a
        // bare 0 or 5.
        QCOMPARE(Json::decode<ProductPricesListModel>(Json::encode(whole)),
                 std::optional<ProductPricesListModel>(whole));
    }

    // The price-range page's rows take amounts written either way.
    void pricesRangeDecoding_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("every key") << text(pricesRange()) << true;
        // The same spelling, 5, makes a price-list row fail to decode.
        QTest::newRow("whole amounts") << withKey(pricesRange(), "price", "5") << true;
        QTest::newRow("no warehouse") << withKey(pricesRange(), "warehouse", "") << true;
        QTest::newRow("null product") << withKey(pricesRange(), "product", "null") << true;
        QTest::newRow("no taxes") << withKey(pricesRange(), "taxes", "") << true;
        // A nested record may be absent or null, but one that is present and incomplete fails the
        // whole row instead of being dropped.
        QTest::newRow("broken product")
            << withKey(pricesRange(), "product", R"({"id":1})") << false;
        QTest::newRow("broken tax") << withKey(pricesRange(), "taxes", "[{}]") << false;
        QTest::newRow("no user") << withKey(pricesRange(), "userId", "") << false;
        QTest::newRow("user as number") << withKey(pricesRange(), "userId", "12") << false;
        QTest::newRow("company as real") << withKey(pricesRange(), "companyId", "4.0") << false;
        QTest::newRow("no final range") << withKey(pricesRange(), "finalRange", "") << false;
    }
    void pricesRangeDecoding() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QCOMPARE(Json::decode<PricesRangeModel>(text).has_value(), decodes);
    }

    void pricesRangeValues() {
        const auto row = Json::decode<PricesRangeModel>(text(pricesRange()));
        QVERIFY(row);
        QCOMPARE(row->warehouse, Json::decode<WarehouseModel>(text(warehouse())));
        QCOMPARE(row->product, Json::decode<ProductModel>(text(product())));
        // Tests that the list is present before asking for its size, as an empty optional must not
        // be dereferenced.
        QVERIFY(row->taxes && row->taxes->size() == 1);
        QCOMPARE(row->price, 0.3);
        // The sample holds the integer 5 here, and it arrives as the real 5.0.
        QCOMPARE(row->discount, 5.0);
        QCOMPARE(row->initialRange, 10.0);
        QCOMPARE(row->finalRange, 49.5);
        QCOMPARE(row->userId, QStringLiteral("b2c1-77"));
        QCOMPARE(Json::decode<PricesRangeModel>(Json::encode(*row)), row);

        // Unlike a product's, an empty tax list stays a list.
        const auto empty = Json::decode<PricesRangeModel>(withKey(pricesRange(), "taxes", "[]"));
        QVERIFY(empty);
        // An optional holding an empty list is not equal to std::nullopt, so "no taxes" and "taxes
        // unknown to the row" stay distinct.
        QCOMPARE(empty->taxes, std::optional<QList<ProductTaxModel>>(QList<ProductTaxModel>{}));
    }

    void pricesRangeWritesEveryKeyInOrder() {
        // The values are given by position, so they must follow the field order of the model; the
        // three nullopt entries are the warehouse, the product and the taxes.
        const PricesRangeModel row{1,   2,   std::nullopt, 3, std::nullopt, 4, std::nullopt, 5.0,
                                   0.0, 1.0, 10.0,         7, "u-1"};
        // Absent nested records are written as null and not left out, and whole amounts keep their
        // .0.
        QCOMPARE(
            Json::encode(row),
            QByteArray(R"({"id":1,"warehouseId":2,"warehouse":null,"productId":3,)"
                       R"("product":null,"taxId":4,"taxes":null,"price":5.0,"discount":0.0,)"
                       R"("initialRange":1.0,"finalRange":10.0,"companyId":7,"userId":"u-1"})"));
    }
};

// Runs without a GUI application. The .moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestPriceRangeRecords)
#include "tst_price_range_records.moc"
