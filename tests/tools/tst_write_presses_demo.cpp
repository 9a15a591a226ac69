#include "await_task.h"
#include "demo_program.h"
#include "shown_widget.h"

#include "app/my_app.h"
#include "domain/invoices/new_invoice_bloc.h"
#include "records/orders/edit_order_state_model.h"
#include "server/orders/orders_repository.h"
#include "ui/documents/show_document.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/edit_order_page.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_method_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The units of `productId` on the order as the server keeps it.
double unitsOf(const EditOrderStateModel &order, qint64 productId) {
    double units = 0;
    for (const OrderProductModel &line : order.products) {
        if (line.product.id == productId)
            units += line.quantity;
    }
    return units;
}

// A click as a hand makes it: the release comes on a later turn of the event
// loop than the press, so whatever the press set off has run in between.
void click(QWidget *widget) {
    QTest::mousePress(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(widget, Qt::LeftButton);
}

// Types `text` into `field` after clicking into it.
void typeInto(QLineEdit *field, const QString &text) {
    click(field);
    QTest::keyClicks(field, text);
}

// Types a product code and Enter, which searches it.
void enterCode(QLineEdit *field, const QString &code) {
    typeInto(field, code);
    QTest::keyClick(field, Qt::Key_Return);
}
} // namespace

// The whole program against the demo server's sample shop, driven with key
// and mouse events as a cashier drives it: a write button pressed right after
// a search is never lost.
class TestWritePressesDemo : public QObject {
    Q_OBJECT
private:
    DemoProgram _program;

    template <typename P> P *page() const {
        QWidget *current = _program.router()->currentPage();
        return current ? current->findChild<P *>() : nullptr;
    }

    // The keyboard focus, which the editors' product code field keeps, lives
    // only in the active window.
    void activate() {
        _program.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_program.window()));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_program.start());
        QVERIFY(_program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        activate();
    }
    void cleanupTestCase() { _program.finish(); }

    // On the order-edit page the cashier types a product code, which adds its
    // line, and presses Save at once: the order is saved with the line.
    void saveRightAfterAProductCode() {
        const SearchOrderRequest eight{8};
        const EditOrderStateModel before = awaitTask(OrdersRepository().order(eight));
        _program.router()->go(QStringLiteral("/home/orders/edit?orderId=8"));
        QTRY_VERIFY_WITH_TIMEOUT(page<EditOrderPage>() && page<EditOrderPage>()->mainView(), 10000);
        EditOrderPage *editing = page<EditOrderPage>();
        enterCode(editing->mainView()->searchBar()->productField()->edit(),
                  QStringLiteral("PN-005"));
        QTRY_COMPARE_WITH_TIMEOUT(editing->bloc()->model().products.size(),
                                  before.products.size() + 1, 10000);
        click(editing->mainView()->details()->buttons()->saveButton());

        QTRY_VERIFY_WITH_TIMEOUT(shown<ShowDocument>(), 10000);
        const EditOrderStateModel after = awaitTask(OrdersRepository().order(eight));
        QCOMPARE(unitsOf(after, 21), unitsOf(before, 21) + 1);
        shown<ShowDocument>()->backButton()->click();
        QTRY_COMPARE(_program.router()->location(), QStringLiteral("/home/orders"));
    }

    // On the new-invoice page the cashier builds the invoice by hand: a
    // client by identification, a product by code, a second unit of it, a
    // seller; "Pay" opens the payment dialog.
    void payAnInvoiceBuiltByHand() {
        _program.router()->go(QStringLiteral("/home/invoices/create"));
        QTRY_VERIFY_WITH_TIMEOUT(page<NewInvoicePage>() && page<NewInvoicePage>()->bloc(), 10000);
        NewInvoicePage *invoice = page<NewInvoicePage>();
        NewInvoiceBloc *bloc = invoice->bloc();
        order_editor::SearchBar *bar = invoice->mainView()->searchBar();

        typeInto(bar->clientField()->edit(), QStringLiteral("1739879730"));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().client.id, 1, 10000);
        enterCode(bar->productField()->edit(), QStringLiteral("PN-003"));
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().products.size(), 1, 10000);
        QToolButton *add = nullptr;
        QTRY_VERIFY((add = invoice->mainView()->lines()->findChild<QToolButton *>("addButton")));
        click(add);
        QTRY_COMPARE(bloc->model().products.first().quantity, 2.0);
        click(bar->addSellerButton());
        QListWidget *sellers = nullptr;
        QTRY_VERIFY((sellers = shown<QListWidget>(QStringLiteral("sellerList"))));
        QTRY_VERIFY(sellers->count() > 0);
        QListWidgetItem *first = sellers->item(0);
        QTest::mouseClick(sellers->viewport(), Qt::LeftButton, {},
                          sellers->visualItemRect(first).center());
        QTRY_COMPARE(bloc->model().sellers.size(), 1);
        QTRY_VERIFY(!shown<QListWidget>(QStringLiteral("sellerList")));
        // The desktop gives the window back its activation when the dialog
        // closes; the offscreen platform does not.
        activate();

        click(invoice->mainView()->details()->buttons()->saveButton());
        QTRY_VERIFY_WITH_TIMEOUT(shown<CreatePaymentView>(), 10000);

        // A part in cash, "Pay" clicked once from the amount field; the
        // customer cannot pay the rest: the cashier leaves it due, confirmed.
        CreatePaymentView *payment = shown<CreatePaymentView>();
        payment->form()->choose(PaymentMethod::Cash);
        PaymentMethodView *cash = payment->form()->methodView();
        QTRY_VERIFY(cash && cash->payButton()->isVisible());
        QLineEdit *amount = cash->amountField()->edit();
        click(amount);
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("1"));
        QVERIFY(amount->hasFocus());
        click(cash->payButton());
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().invoiceHeaderId.has_value(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            cash->leaveButton()->isVisible() && cash->leaveButton()->isEnabled(), 10000);
        click(cash->leaveButton());
        DeleteConfirmation *asked = nullptr;
        QTRY_VERIFY((asked = shown<DeleteConfirmation>()));
        QVERIFY(asked->message()->text().contains(QStringLiteral("stays due")));
        click(asked->deleteButton());
        QTRY_COMPARE_WITH_TIMEOUT(_program.router()->location(), QStringLiteral("/home/invoices"),
                                  10000);
    }
};

QTEST_MAIN(TestWritePressesDemo)
#include "tst_write_presses_demo.moc"
