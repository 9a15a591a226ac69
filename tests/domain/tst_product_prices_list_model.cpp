/*
 * Checks that a price-list row is decoded only when its amounts are spelled as reals and its id as
 * an integer, and that encoding such a row gives text the same decoder accepts. A table of JSON
 * texts covers acceptance and refusal, and a second test compares field values and exact output.
 */
#include "domain/models/prices_range/product_prices_list_model.h"
#include "platform/json/json.h"

#include <QTest>

class TestProductPricesListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decoding_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        // Keeps the literal as typed: row("5e0") gives "price":5e0, and the optional second
        // argument swaps the discount and both ranges.
        const auto row = [](const char *price,
                            const char *rest =
                                R"("discount":2.5,"initialRange":1.0,"finalRange":10.0)") {
            return QByteArray(R"({"id":1,"warehouseId":2,"productId":3,"taxId":4,"price":)") +
                   price + "," + rest + "}";
        };
        QTest::newRow("price as a real") << row("5.0") << true;
        QTest::newRow("price with an exponent") << row("5e0") << true;
        // Refused for its form alone, since 5 and 5.0 are the same number.
        QTest::newRow("price as an integer") << row("5") << false;
        QTest::newRow("range as an integer")
            << row("5.0", R"("discount":2.5,"initialRange":1,"finalRange":10.0)") << false;
        // Zero gets no exception: it has to be written 0.0.
        QTest::newRow("discount as an integer")
            << row("5.0", R"("discount":0,"initialRange":1.0,"finalRange":10.0)") << false;
        // row() cannot leave the price out, so the text is written in full.
        QTest::newRow("price missing")
            << QByteArray(R"({"id":1,"warehouseId":2,"productId":3,"taxId":4,"discount":2.5,)"
                          R"("initialRange":1.0,"finalRange":10.0})")
            << false;
        QTest::newRow("price null") << row("null") << false;
        QTest::newRow("price as text") << row(R"("5.0")") << false;
        QTest::newRow("id as a real")
            << QByteArray(R"({"id":1.0,"warehouseId":2,"productId":3,"taxId":4,"price":5.0,)"
                          R"("discount":2.5,"initialRange":1.0,"finalRange":10.0})")
            << false;
    }
    void decoding() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        // Compares only success or failure; the decoded values are checked in
        // readsAndWritesEveryField().
        QCOMPARE(Json::decode<ProductPricesListModel>(text).has_value(), decodes);
    }

    void readsAndWritesEveryField() {
        const QByteArray text = R"({"id":1,"warehouseId":2,"productId":3,"taxId":4,"price":5.5,)"
                                R"("discount":2.5,"initialRange":1.0,"finalRange":10.0})";
        const auto row = Json::decode<ProductPricesListModel>(text);
        QVERIFY(row);
        QCOMPARE(*row, (ProductPricesListModel{1, 2, 3, 4, 5.5, 2.5, 1.0, 10.0}));
        // An exact match of bytes, so a changed key order or a 1.0 written as 1 fails here.
        QCOMPARE(Json::encode(*row), text);
        // What the client writes reads back, whole amounts included.
        const ProductPricesListModel whole{7, 1, 9, 2, 5.0, 0.0, 11.0, 20.0};
        // The discount 0.0 and price 5.0 are the telling values: written without a fraction they
        // would be refused on the way back.
        QCOMPARE(Json::decode<ProductPricesListModel>(Json::encode(whole)),
                 std::optional<ProductPricesListModel>(whole));
    }
};

QTEST_GUILESS_MAIN(TestProductPricesListModel)
#include "tst_product_prices_list_model.moc"
