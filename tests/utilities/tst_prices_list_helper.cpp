/*
 * Checks which row of a price list applies to a product at a given quantity, and what is then
 * written to the product. One table of cases drives two entry points of PricesListHelper: one
 * updates an order line, using the line's own quantity, the other a bare product with the quantity
 * passed in. Both return a pointer to the object they changed, or null when no row applies, and
 * then the object must be left as it was.
 */
#include "records/catalog/prices_list_helper.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/orders/order_product_model.h"

#include <QTest>

namespace {

using Rows = QList<ProductPricesListModel>;

constexpr int productId = 4;
constexpr int warehouseId = 1;

// Builds one price row; product and warehouse default to the ones under test, so a case names them
// only to make a row that must be skipped.
ProductPricesListModel row(int id, double from, double to, double price, double discount,
                           int product = productId, int warehouse = warehouseId) {
    return {id, warehouse, product, 2, price, discount, from, to};
}

// The starting price 3 and discount 0 differ from those in the rows, so an applied row shows as a
// change.
ProductModel product(std::optional<int> warehouse = warehouseId) {
    ProductModel product;
    product.id = productId;
    product.price = 3;
    product.discount = 0;
    product.warehouseId = warehouse;
    return product;
}

// The bands leave a gap between 10 and 11, which the quantity 10.5 falls into.
const Rows twoBands{row(1, 1, 10, 2.5, 5), row(2, 11, 20, 2.0, 10)};

} // namespace

class TestPricesListHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // appliedRow: the id of the row that applies, 0 when none does.
    void rangeSelection_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<std::optional<int>>("warehouse");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("appliedRow");
        const std::optional<int> ours = warehouseId;
        // Both bounds belong to the band: 10 still gets row 1, and 11 already gets row 2.
        QTest::newRow("upper bound of the first band") << twoBands << ours << 10.0 << 1;
        QTest::newRow("lower bound of the second band") << twoBands << ours << 11.0 << 2;
        QTest::newRow("between the bands") << twoBands << ours << 10.5 << 0;
        QTest::newRow("lower bound of the first band") << twoBands << ours << 1.0 << 1;
        QTest::newRow("upper bound of the second band") << twoBands << ours << 20.0 << 2;
        QTest::newRow("below every band") << twoBands << ours << 0.5 << 0;
        QTest::newRow("above every band") << twoBands << ours << 21.0 << 0;
        // Quantity 7 lies in both 1 to 100 and 5 to 10. The first match in list order is taken, so
        // swapping the two rows in the next case swaps the result.
        QTest::newRow("overlap: the earlier row wins")
            << Rows{row(1, 1, 100, 2.5, 5), row(2, 5, 10, 2.0, 10)} << ours << 7.0 << 1;
        QTest::newRow("overlap: list order, not width")
            << Rows{row(2, 5, 10, 2.0, 10), row(1, 1, 100, 2.5, 5)} << ours << 7.0 << 2;
        QTest::newRow("other warehouse skipped")
            << Rows{row(1, 1, 10, 2.5, 5, productId, 9), row(2, 1, 10, 2.0, 10)} << ours << 5.0
            << 2;
        QTest::newRow("other product skipped")
            << Rows{row(1, 1, 10, 2.5, 5, 77), row(2, 1, 10, 2.0, 10)} << ours << 5.0 << 2;
        // Quantity 5 would fall in the first band, but without a warehouse on the product no row
        // matches.
        QTest::newRow("product without a warehouse")
            << twoBands << std::optional<int>() << 5.0 << 0;
        QTest::newRow("no rows") << Rows{} << ours << 5.0 << 0;
    }

    void rangeSelection() {
        QFETCH(Rows, rows);
        QFETCH(std::optional<int>, warehouse);
        QFETCH(double, quantity);
        QFETCH(int, appliedRow);
        // With appliedRow 0 this is the end iterator, so it is dereferenced only in the branches
        // where a row is expected.
        const auto applied = std::find_if(rows.cbegin(), rows.cend(),
                                          [&](const auto &row) { return row.id == appliedRow; });

        // A document line.
        ProductModel lineProduct = product(warehouse);
        OrderProductModel line = OrderProductModel::late(lineProduct, quantity, 1);
        // A full copy taken before the call, to show that a line without a matching row is
        // unchanged and which fields survive an update.
        const OrderProductModel before = line;
        OrderProductModel *updated = PricesListHelper::updateProductPrices(line, rows);
        if (appliedRow == 0) {
            QCOMPARE(updated, nullptr);
            QCOMPARE(line, before);
        } else {
            // The line is changed in place: the returned pointer is the address of the argument,
            // and price and discount go both to the line and to the product inside it.
            QCOMPARE(updated, &line);
            QCOMPARE(line.price, applied->price);
            QCOMPARE(line.product.price, applied->price);
            QCOMPARE(line.discount, applied->discount);
            QCOMPARE(line.product.discount, applied->discount);
            // The percent the calculations read and the total made with the line stay.
            QCOMPARE(line.discountPercent, before.discountPercent);
            QCOMPARE(line.total, before.total);
        }

        // A product of the editors' product tables.
        ProductModel alone = product(warehouse);
        const ProductModel aloneBefore = alone;
        // Here the quantity is an argument, since a bare product is not part of a line that
        // carries one.
        ProductModel *priced = PricesListHelper::updateProductPrice(alone, rows, quantity);
        if (appliedRow == 0) {
            QCOMPARE(priced, nullptr);
            QCOMPARE(alone, aloneBefore);
        } else {
            QCOMPARE(priced, &alone);
            QCOMPARE(alone.price, applied->price);
            QCOMPARE(alone.discount, applied->discount);
        }
    }
};

QTEST_GUILESS_MAIN(TestPricesListHelper)
#include "tst_prices_list_helper.moc"
