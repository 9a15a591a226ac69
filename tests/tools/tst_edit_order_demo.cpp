#include "await_task.h"
#include "demo_program.h"

#include "records/orders/edit_order_state_model.h"
#include "server/orders/orders_repository.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/orders/edit_order_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The units of `productId` on the order as the server keeps it.
double unitsOf(const EditOrderStateModel &order, qint64 productId) {
    for (const OrderProductModel &line : order.products) {
        if (line.product.id == productId)
            return line.quantity;
    }
    return 0;
}
} // namespace

// The whole program against the demo server's sample shop: the cashier opens
// an open order by its route, adds a unit to a line, saves, and the server
// keeps the change.
class TestEditOrderDemo : public QObject {
    Q_OBJECT
private:
    DemoProgram _program;

    EditOrderPage *page() const {
        QWidget *current = _program.router()->currentPage();
        return current ? current->findChild<EditOrderPage *>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_program.start()); }
    void cleanupTestCase() { _program.finish(); }

    void theCashierChangesAnOrder() {
        Router *router = _program.router();
        QVERIFY(_program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));

        // Order 8 of the sample shop is open; its newest line is one unit of
        // product 34.
        const SearchOrderRequest eight{8};
        const EditOrderStateModel before = awaitTask(OrdersRepository().order(eight));
        QCOMPARE(unitsOf(before, 34), 1.0);
        router->go(QStringLiteral("/home/orders/edit?orderId=8"));
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->mainView(), 10000);
        CustomDataTable *lines = page()->mainView()->lines()->table();
        QTRY_COMPARE(lines->model()->rowCount(), before.products.size());
        QWidget *quantity = nullptr;
        QTRY_VERIFY((quantity = lines->indexWidget(lines->model()->index(0, 1))));
        quantity->findChild<QToolButton *>("addButton")->click();
        QTRY_COMPARE(page()->bloc()->model().products.last().quantity, 2.0);

        QTest::mouseClick(page()->mainView()->details()->buttons()->saveButton(), Qt::LeftButton);
        // The cashier sees the printed order; the server keeps the change.
        ShowDocument *document = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (document = QApplication::activeModalWidget()
                            ? QApplication::activeModalWidget()->findChild<ShowDocument *>()
                            : nullptr),
            10000);
        const EditOrderStateModel after = awaitTask(OrdersRepository().order(eight));
        QCOMPARE(unitsOf(after, 34), 2.0);
        QCOMPARE(after.products.size(), before.products.size());
        QCOMPARE(after.state, before.state);
        QCOMPARE(after.comment, before.comment);
        QCOMPARE(after.seller, before.seller);
        QCOMPARE(after.secondSeller, before.secondSeller);

        document->backButton()->click();
        QTRY_COMPARE(router->location(), QStringLiteral("/home/orders"));
    }
};

QTEST_MAIN(TestEditOrderDemo)
#include "tst_edit_order_demo.moc"
