/*
 * Checks how an order line is built from a product and how it travels to and from JSON. Qt Test
 * runs `newLine` and `decoding` once per row of their `_data` functions, and the `QFETCH` names
 * and types must match the columns declared there. The last test joins both halves: it decodes a
 * sample product, builds a line with `late`, encodes it and decodes it again.
 */
#include "records/orders/order_product_model.h"

#include "platform/json/json_record.h"

#include "exact_double.h"
#include "sample_records.h"

#include <QTest>

class TestOrderProductModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newLine_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");
        QTest::newRow("2.5 × 4, 10 % off") << 2.5 << 4.0 << 10.0 << 9.0;
        QTest::newRow("worked example") << 10.0 << 3.0 << 10.0 << 27.0;
        QTest::newRow("floating-point gross") << 0.1 << 3.0 << 0.0 << 0.30000000000000004;
        // Gross comes first, then the percentage: 0.1 × 3 gives 0.30000000000000004, and 15 % off
        // that leaves 0.25500000000000006. The trailing digits pin the rounding, so an
        // algebraically equal formula may fail here.
        QTest::newRow("discount after the gross") << 0.1 << 3.0 << 15.0 << 0.25500000000000006;
        QTest::newRow("fractional discount") << 4.35 << 2.0 << 12.5 << 7.612499999999999;
        QTest::newRow("all off") << 10.0 << 1.0 << 100.0 << 0.0;
        // A negative quantity is not clamped: 3 × -2 is -6, and 10 % off gives -5.4.
        QTest::newRow("negative quantity") << 3.0 << -2.0 << 10.0 << -5.4;
    }
    void newLine() {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, discount);
        QFETCH(double, total);
        ProductModel product;
        product.id = 4;
        product.price = price;
        // Differs from the discount in every row, so the later check on `product.discount` can
        // pass only if `late` overwrites it.
        product.discount = 3;

        const OrderProductModel line = OrderProductModel::late(product, quantity, discount);
        // `QCOMPARE` on plain doubles is approximate and would accept 0.3 for 0.30000000000000004,
        // hence `exact` on both sides.
        QCOMPARE(exact(line.price), exact(price));
        QCOMPARE(exact(line.quantity), exact(quantity));
        QCOMPARE(exact(line.discount), exact(discount));
        QCOMPARE(exact(line.discountPercent), exact(discount));
        QCOMPARE(exact(line.total), exact(total));
        // The discount is written into the caller's product and the line's copy alike.
        QCOMPARE(exact(product.discount), exact(discount));
        QCOMPARE(line.product, product);
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        const QJsonObject line{{"product", SampleRecords::product()},
                               {"quantity", 3.0},
                               {"price", 0.35},
                               {"discount", 10.0},
                               {"total", 0.945},
                               {"discountPercent", 10.0}};
        using SampleRecords::withKey;
        QTest::newRow("every key") << SampleRecords::text(line) << true;
        QTest::newRow("whole numbers") << withKey(line, "quantity", "3") << true;
        QTest::newRow("total missing") << withKey(line, "total", "") << false;
        QTest::newRow("discount percent null") << withKey(line, "discountPercent", "null") << false;
        // The third argument is JSON source, so the inner quotes make this a string, which is
        // refused even though it spells a number.
        QTest::newRow("price as text") << withKey(line, "price", R"("0.35")") << false;
        QTest::newRow("product missing") << withKey(line, "product", "") << false;
        QTest::newRow("product null") << withKey(line, "product", "null") << false;
        QTest::newRow("product broken") << withKey(line, "product", R"({"id":1})") << false;
    }
    void decoding() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QCOMPARE(Json::decode<OrderProductModel>(text).has_value(), decodes);
    }

    void writesSixKeysInOrder() {
        auto product = Json::decode<ProductModel>(SampleRecords::text(SampleRecords::product()));
        // Leaves the test on failure, before the empty optional would be dereferenced below.
        QVERIFY(product);
        const OrderProductModel line = OrderProductModel::late(*product, 3, 10);
        const QByteArray text = Json::encode(line);
        QVERIFY(text.startsWith("{\"product\":" + Json::encode(line.product) + ","));
        // 0.35 × 3 less 10 % is 0.945 on paper; the computed double must be written with all its
        // digits, and whole values keep their `.0`.
        QVERIFY2(text.endsWith(R"("quantity":3.0,"price":0.35,"discount":10.0,)"
                               R"("total":0.9449999999999998,"discountPercent":10.0})"),
                 text.constData());
        QCOMPARE(Json::decode<OrderProductModel>(text), std::optional<OrderProductModel>(line));
    }
};

// Runs the tests under `QCoreApplication`, so no display is needed.
QTEST_GUILESS_MAIN(TestOrderProductModel)
#include "tst_order_product_model.moc"
