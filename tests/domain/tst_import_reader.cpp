/*
 * Feeds small in-memory files to ImportReader::read and compares the outcome as text, so that a
 * failed check prints a readable row or reason. Accepted files go through readRows, where rowsOf
 * turns the typed result into strings by way of the describe overloads; refused files are compared
 * with a one-line summary of the failure. The _data slots fill tables whose column names and types
 * must match the QFETCH calls in the slot that consumes them. The last slot checks the English
 * message built from a failure.
 */
#include "domain/imports/import_reader.h"
#include "platform/json/json.h"
#include "platform/localization/localization.h"

#include <QTest>

namespace {
QString number(double value) {
    return QString::number(value);
}
// Keeps an absent value apart from a zero: the first prints "null", the second "0".
QString orNull(const std::optional<double> &value) {
    return value ? number(*value) : QStringLiteral("null");
}

// One row as "field|field|...", in the layout's column order.
QString describe(const MigratePricesRequest &r) {
    // The join uses a bar, so a field text holding one would look like two fields; keep bars out
    // of the sample data.
    return QStringList{r.warehouseCode,     r.productCode, number(r.price),
                       number(r.discount),  number(r.tax), number(r.initialRange),
                       number(r.finalRange)}
        .join('|');
}
QString describe(const MigrateProductRequest &r) {
    return QStringList{r.code,     r.alternateCode, r.name,          r.brand,
                       r.family,   number(r.price), number(r.stock), number(r.discount),
                       r.goodType, r.warehouseCode, number(r.tax)}
        .join('|');
}
QString describe(const MigrateFamilyRequest &r) {
    return r.code + '|' + r.description;
}
QString describe(const MigrateParameterRequest &r) {
    // Type and value have no column in the brands samples, yet they are printed here so that the
    // tests see what the reader fills in by itself.
    return QStringList{r.code, r.name, r.type, orNull(r.value)}.join('|');
}
QString describe(const MigrateClientRequest &r) {
    return QStringList{r.key,
                       r.ruc,
                       r.name,
                       r.address,
                       r.city,
                       r.phoneNumber,
                       r.email,
                       r.seller,
                       r.secondSeller,
                       orNull(r.discount),
                       r.dateOfBirth ? r.dateOfBirth->toString(Qt::ISODateWithMs) : "null"}
        .join('|');
}

// The rows sit in a variant with one list type per kind of import. The generic lambda is compiled
// for each alternative, so a new row type needs its own describe overload above this function.
QStringList rowsOf(const ImportResult &result) {
    QStringList rows;
    std::visit(
        [&rows](const auto &list) {
            for (const auto &row : list)
                rows << describe(row);
        },
        result.rows);
    return rows;
}

QString describe(const std::optional<ImportFailure> &failure) {
    if (!failure)
        return QStringLiteral("none");
    // Indexed by the numeric value of the reason, without a range check. The names must stay in
    // the order of the enum, and a new reason needs its name at the same position.
    const char *reasons[] = {"tooLarge", "shortLine", "notANumber",    "missingNumber",
                             "notADate", "openQuote", "textAfterQuote"};
    return QStringLiteral("%1 line %2 column %3 [%4] %5/%6")
        .arg(QString::fromLatin1(reasons[int(failure->reason)]))
        .arg(failure->line)
        .arg(failure->column)
        .arg(failure->field)
        .arg(failure->found)
        .arg(failure->needed);
}

// The names in a header are free: the CRLF case below uses shorter ones and reads the same
// columns. What counts is the position of each column and the separator found in this line.
const QByteArray pricesHeader("warehouse;product;price;discount;tax;from;to\n");
const QByteArray pricesCommaHeader("warehouse,product,price,discount,tax,from,to\n");
const QByteArray
    productsHeader("code;alternate;name;brand;family;price;stock;discount;type;warehouse;tax\n");
const QByteArray
    clientsHeader("key;ruc;name;address;city;phone;email;seller;second;discount;birth\n");
} // namespace

// Makes the enum known to Qt's meta-type system, through which the test tables store and fetch it.
// The macro specialises a Qt template, so it has to stay at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ImportKind)

class TestImportReader : public QObject {
    Q_OBJECT

    void addColumns() {
        // Shared by the three tables that readRows consumes. This helper and readRows stay out of
        // the slots section because Qt Test would run a private slot as a test of its own.
        QTest::addColumn<ImportKind>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
    }
    void readRows() {
        QFETCH(ImportKind, kind);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        const ImportResult result = ImportReader::read(kind, file);
        // Compared first, so a refused file reports its reason and position rather than just a
        // differing list of rows.
        QCOMPARE(describe(result.failure), QStringLiteral("none"));
        QCOMPARE(rowsOf(result), rows);
        // Checks that the count taken from the result agrees with the rows actually listed.
        QCOMPARE(result.rowCount(), rows.size());
    }

private Q_SLOTS:
    void prices_data() {
        addColumns();
        const ImportKind prices = ImportKind::prices;
        // The files write the price as 2.50; the expected text is 2.5 because number() drops the
        // trailing zero.
        const QStringList one{"W1|P1|2.5|0|12|1|10"};
        QTest::newRow("semicolons") << prices << pricesHeader + "W1;P1;2.50;0;12;1;10\n" << one;
        QTest::newRow("commas") << prices << pricesCommaHeader + "W1,P1,2.50,0,12,1,10\n" << one;
        QTest::newRow("no line feed at the end")
            << prices << pricesHeader + "W1;P1;2.50;0;12;1;10" << one;
        QTest::newRow("CRLF") << prices
                              << QByteArray("w;p;price;d;t;from;to\r\nW1;P1;2.50;0;12;1;10\r\n"
                                            "W2;P2;3;1;0;11;20\r\n")
                              << QStringList{"W1|P1|2.5|0|12|1|10", "W2|P2|3|1|0|11|20"};
        // With a semicolon as separator, 2,50 is read as 2.5. The same text is refused in a
        // comma-separated file, even in quotes, as the refused table shows.
        QTest::newRow("decimal comma where ; separates")
            << prices << pricesHeader + "W1;P1;2,50;0;12;1;10\n"
            << one;
        QTest::newRow("fields trimmed")
            << prices << pricesHeader + "  W1 ;\tP1; 2.50 ;0;12 ;1;10  \n"
            << one;
        // Three kinds of blank line are covered: empty, spaces alone, and a bare CRLF. Reading
        // goes on after them, so W2 still arrives.
        QTest::newRow("blank lines skipped, not the end")
            << prices << pricesHeader + "\nW1;P1;2.50;0;12;1;10\n   \n\r\nW2;P2;3;1;0;11;20\n"
            << QStringList{"W1|P1|2.5|0|12|1|10", "W2|P2|3|1|0|11|20"};
        // Six separators make seven empty fields. Such a line is passed over instead of being
        // reported for its empty price.
        QTest::newRow("lines of separators alone skipped")
            << prices << pricesHeader + ";;;;;;\nW1;P1;2.50;0;12;1;10\n;;;;;;\n"
            << one;
        QTest::newRow("too many fields: the extra ones ignored")
            << prices << pricesHeader + "W1;P1;2.50;0;12;1;10;note;more\n"
            << one;
        // Discount and tax are the columns that default to 0 here; an empty price or range end is
        // refused instead.
        QTest::newRow("empty discount and tax read as 0")
            << prices << pricesHeader + "W1;P1;2.5;;;1;10\n"
            << QStringList{"W1|P1|2.5|0|0|1|10"};
        QTest::newRow("quoted numbers")
            << prices << pricesCommaHeader + "W1,P1,\"2.50\",0,12,1,10\n"
            << one;
        // The separator is settled by the header, so the comma in "W,1" stays part of the
        // warehouse code.
        QTest::newRow("the header chooses ; even when data holds commas")
            << prices << pricesHeader + "W,1;P1;2.50;0;12;1;10\n"
            << QStringList{"W,1|P1|2.5|0|12|1|10"};
        // A sign, a trailing point and a leading point are accepted: "+2." gives 2 and ".5" gives
        // 0.5. Exponents such as 1e3 are not.
        QTest::newRow("signs and a leading point")
            << prices << pricesHeader + "W1;P1;+2.;-1;.5;1;10\n"
            << QStringList{"W1|P1|2|-1|0.5|1|10"};
    }
    void prices() { readRows(); }

    void layouts_data() {
        addColumns();
        QTest::newRow("products") << ImportKind::products
                                  << productsHeader +
                                         "A1;B1;Café molido;Acme;Drinks;3.25;10;5;B;W1;15\n"
                                  << QStringList{"A1|B1|Café molido|Acme|Drinks|3.25|10|5|B|W1|15"};
        // Empty texts stay empty while empty discount and tax become 0. The stock is written as 0
        // on purpose, since an empty stock is refused.
        QTest::newRow("products: empty discount and tax")
            << ImportKind::products << productsHeader + "A1;;Tea;;;1;0;;S;W1;\n"
            << QStringList{"A1||Tea|||1|0|0|S|W1|0"};
        QTest::newRow("families") << ImportKind::families
                                  << QByteArray("code,description\nF1,Drinks\nF2,Food\n")
                                  << QStringList{"F1|Drinks", "F2|Food"};
        // The file has two columns; the reader adds the type "brand" and leaves the value unset.
        QTest::newRow("brands: type brand and no value")
            << ImportKind::brands << QByteArray("code;name\nB01;Shoes\n")
            << QStringList{"B01|Shoes|brand|null"};
        QTest::newRow("quoted field holding the separator")
            << ImportKind::brands << QByteArray("code,name\nB1,\"Acme, S.A.\"\n")
            << QStringList{"B1|Acme, S.A.|brand|null"};
        // Inside a quoted field, two quotes in a row stand for one.
        QTest::newRow("doubled quote inside quotes")
            << ImportKind::brands << QByteArray("code,name\nB1,\"The \"\"Best\"\" Shoes\"\n")
            << QStringList{"B1|The \"Best\" Shoes|brand|null"};
        // A quote opens a quoted field at the start of the field. Later in a plain field, as in
        // 15" screens, it is an ordinary character and needs no partner.
        QTest::newRow("quotes inside a plain field are plain")
            << ImportKind::brands << QByteArray("code;name\nB1;15\" screens\n")
            << QStringList{"B1|15\" screens|brand|null"};
        // Trimming applies to the plain F1 but not to what stands between quotes.
        QTest::newRow("blanks inside quotes kept")
            << ImportKind::families << QByteArray("code;description\n F1 ;\"  Drinks \"\n")
            << QStringList{"F1|  Drinks "};
        // A CRLF inside quotes arrives as a single line feed and does not end the row; F2 shows
        // that the next row is still found.
        QTest::newRow("quoted line break")
            << ImportKind::families
            << QByteArray("code;description\r\nF1;\"Hot\r\ndrinks\"\r\nF2;Food\r\n")
            << QStringList{"F1|Hot\ndrinks", "F2|Food"};
        // A hex escape in C++ swallows each hex digit that follows it, so the letters a and c
        // after an escape are written as \x61 and \x63.
        QTest::newRow("UTF-8 keeps accents")
            << ImportKind::families
            << QByteArray("code;description\nF1;Ca\xC3\xB1\x61 y az\xC3\xBA\x63\x61r\n")
            << QStringList{"F1|Caña y azúcar"};
        // The mark must not end up in the first field or disturb the header. The literal is split
        // after it because the c of "code" would otherwise extend the last escape.
        QTest::newRow("UTF-8 with a byte-order mark")
            << ImportKind::families
            << QByteArray("\xEF\xBB\xBF"
                          "code;description\nF1;Jos\xC3\xA9\n")
            << QStringList{"F1|José"};
        // The byte E9 followed by a space is not valid UTF-8, so this text can be read correctly
        // as Latin-1 alone.
        QTest::newRow("Latin-1") << ImportKind::families
                                 << QByteArray("code;description\nF1;Jos\xE9 Mu\xF1oz\n")
                                 << QStringList{"F1|José Muñoz"};
    }
    void layouts() { readRows(); }

    void clients_data() {
        addColumns();
        // Holds the header and the first nine fields of a client, up to the separator after S2.
        // Each case adds the discount and the date of birth.
        const QByteArray start = clientsHeader + "K1;0912345678;Ana;Calle 1;Loja;072;a@b.ec;S1;S2;";
        const QString first = "K1|0912345678|Ana|Calle 1|Loja|072|a@b.ec|S1|S2|";
        QTest::newRow("complete") << ImportKind::clients << start + "2.5;31/12/1990\n"
                                  << QStringList{first + "2.5|1990-12-31T00:00:00.000"};
        // Unlike in prices and products, an empty client discount stays unset instead of becoming
        // 0.
        QTest::newRow("empty date and discount: none") << ImportKind::clients << start + ";\n"
                                                       << QStringList{first + "null|null"};
        // The day comes first: 1/2/1990 is the first of February.
        QTest::newRow("one-digit day and month")
            << ImportKind::clients << start + "0;1/2/1990\n"
            << QStringList{first + "0|1990-02-01T00:00:00.000"};
        // Cutting off the header's length leaves the nine client fields, which then serve as a
        // second data line after the blank one.
        QTest::newRow("a line of blanks is skipped")
            << ImportKind::clients << start + "0;\n   \n" + start.mid(clientsHeader.size()) + ";\n"
            << QStringList{first + "0|null", first + "null|null"};
    }
    void clients() { readRows(); }

    // The date goes to the server as a local day and time without a zone.
    void clientDateSent() {
        const ImportResult result = ImportReader::read(
            ImportKind::clients, clientsHeader + "K1;09;Ana;;;;;;;;24/12/1985\n");
        const auto &clients = std::get<QList<MigrateClientRequest>>(result.rows);
        // Checked before first() is called, which requires a list that is not empty.
        QCOMPARE(clients.size(), 1);
        const QByteArray json = Json::encode(clients.first());
        // The closing brace right after the date rules out a zone suffix or a further key. The
        // unset discount must be sent as null, not left out.
        QVERIFY2(json.endsWith(R"("discount":null,"dateOfBirth":"1985-12-24T00:00:00.000"})"),
                 json);
    }

    void noRows_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("only a header") << pricesHeader;
        QTest::newRow("header and blank lines") << pricesHeader + "\n  \r\n\n";
        // Without a separator in the header the file yields no rows and no failure, even though
        // the line below it would be good in a file with a proper header.
        QTest::newRow("a header without separator") << QByteArray("prices\nW1;P1;2;0;0;1;10\n");
        QTest::newRow("nothing") << QByteArray();
    }
    void noRows() {
        QFETCH(QByteArray, file);
        const ImportResult result = ImportReader::read(ImportKind::prices, file);
        QCOMPARE(describe(result.failure), QStringLiteral("none"));
        QCOMPARE(result.rowCount(), 0);
    }

    void refused_data() {
        QTest::addColumn<ImportKind>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("failure");
        const ImportKind prices = ImportKind::prices;
        const QByteArray good("W1;P1;2.50;0;12;1;10\n");
        QTest::newRow("a price that is not a number")
            << prices << pricesCommaHeader + "W1,P1,abc,0,12,1,10\n"
            << "notANumber line 2 column 3 [abc] 0/0";
        QTest::newRow("a decimal comma where , separates")
            << prices << pricesCommaHeader + "W1,P1,\"2,50\",0,12,1,10\n"
            << "notANumber line 2 column 3 [2,50] 0/0";
        QTest::newRow("thousands and decimals")
            << prices << pricesHeader + "W1;P1;1.234,50;0;0;1;2\n"
            << "notANumber line 2 column 3 [1.234,50] 0/0";
        QTest::newRow("an exponent") << prices << pricesHeader + "W1;P1;1e3;0;0;1;2\n"
                                     << "notANumber line 2 column 3 [1e3] 0/0";
        QTest::newRow("not a number in a column that may be empty")
            << prices << pricesHeader + good + "W1;P2;2;n/a;0;1;2\n"
            << "notANumber line 3 column 4 [n/a] 0/0";
        QTest::newRow("an empty price") << prices << pricesHeader + "W1;P1;;0;0;1;2\n"
                                        << "missingNumber line 2 column 3 [] 0/0";
        QTest::newRow("an empty range end") << prices << pricesHeader + "W1;P1;2;0;0;1;\n"
                                            << "missingNumber line 2 column 7 [] 0/0";
        QTest::newRow("a short line") << prices << pricesHeader + good + "W1;P1;2\n" + good
                                      << "shortLine line 3 column 0 [] 3/7";
        QTest::newRow("a line without separator after good ones")
            << prices << pricesHeader + good + good + "X\n" + good
            << "shortLine line 4 column 0 [] 1/7";
        QTest::newRow("line numbers count blank lines")
            << prices << pricesHeader + "\n\n" + good + "W1;P1;x;0;0;1;2\n"
            << "notANumber line 5 column 3 [x] 0/0";
        QTest::newRow("line numbers count quoted line breaks")
            << ImportKind::families << QByteArray("c;d\nF1;\"a\nb\nc\"\nF2\n")
            << "shortLine line 5 column 0 [] 1/2";
        QTest::newRow("product price not a number")
            << ImportKind::products << productsHeader + "A1;B1;Tea;;;abc;10;0;B;W1;0\n"
            << "notANumber line 2 column 6 [abc] 0/0";
        QTest::newRow("product stock empty")
            << ImportKind::products << productsHeader + "A1;B1;Tea;;;1;;0;B;W1;0\n"
            << "missingNumber line 2 column 7 [] 0/0";
        QTest::newRow("product discount not a number")
            << ImportKind::products << productsHeader + "A1;B1;Tea;;;1;2;ten;B;W1;0\n"
            << "notANumber line 2 column 8 [ten] 0/0";
        QTest::newRow("client date in another pattern")
            << ImportKind::clients << clientsHeader + "K1;09;Ana;;;;;;;;1990-12-31\n"
            << "notADate line 2 column 11 [1990-12-31] 0/0";
        // The pattern fits but February has no day 31, so the date is refused rather than moved
        // into March.
        QTest::newRow("client date that is no day")
            << ImportKind::clients << clientsHeader + "K1;09;Ana;;;;;;;;31/02/1990\n"
            << "notADate line 2 column 11 [31/02/1990] 0/0";
        QTest::newRow("client date with a two-digit year")
            << ImportKind::clients << clientsHeader + "K1;09;Ana;;;;;;;;31/12/90\n"
            << "notADate line 2 column 11 [31/12/90] 0/0";
        QTest::newRow("client discount not a number")
            << ImportKind::clients << clientsHeader + "K1;09;Ana;;;;;;;5%;\n"
            << "notANumber line 2 column 10 [5%] 0/0";
        QTest::newRow("a quote never closed")
            << ImportKind::brands << QByteArray("c;n\nB1;Shoes\nB2;\"Acme;\nB3;Hats\n")
            << "openQuote line 3 column 0 [] 0/0";
        QTest::newRow("text after a closing quote")
            << ImportKind::brands << QByteArray("c;n\nB1;\"Acme\" S.A.;x\n")
            << "textAfterQuote line 2 column 2 [] 0/0";
        QTest::newRow("over the size limit")
            << ImportKind::families
            << QByteArray("c;d\n") + QByteArray(ImportReader::maxFileBytes, 'a')
            << "tooLarge line 0 column 0 [] 0/0";
    }
    void refused() {
        QFETCH(ImportKind, kind);
        QFETCH(QByteArray, file);
        QFETCH(QString, failure);
        const ImportResult result = ImportReader::read(kind, file);
        QCOMPARE(describe(result.failure), failure);
        // An import is all or nothing: good lines before the faulty one, as in the short line
        // case, are not handed over either.
        QCOMPARE(result.rowCount(), 0);
    }

    // What the user reads names the line and what is wrong with it.
    void failureTexts() {
        // The expected messages are English, so the language has to be set before text() is
        // called.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(ImportReader::read(ImportKind::prices, pricesHeader + "W1;P1;abc;0;0;1;2\n")
                     .failure->text(),
                 QStringLiteral("Line 2, column 3: \"abc\" is not a number. Nothing was sent."));
        QCOMPARE(ImportReader::read(ImportKind::prices, pricesHeader + "W1;P1\n").failure->text(),
                 QStringLiteral("Line 2 has 2 fields; this file needs 7. Nothing was sent."));
        // The field holds both a brace pair and a Qt place marker. They must come out as typed
        // instead of being filled with the line or column number.
        const ImportFailure placeholders{.reason = ImportFailure::Reason::notADate,
                                         .line = 4,
                                         .column = 11,
                                         .field = QStringLiteral("{} %1")};
        QCOMPARE(placeholders.text(), QStringLiteral("Line 4, column 11: \"{} %1\" is not a date "
                                                     "(dd/mm/yyyy). Nothing was sent."));
    }
};

QTEST_GUILESS_MAIN(TestImportReader)
#include "tst_import_reader.moc"
