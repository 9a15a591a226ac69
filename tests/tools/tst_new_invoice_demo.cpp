#include "demo_program.h"
#include "new_invoice_screen.h"
#include "notification_bars.h"

#include "app/my_app.h"
#include "domain/invoices/new_invoice_bloc.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace new_invoice;

// The whole program against the demo server's sample shop: the cashier types
// an open order's number on the new-invoice page, which becomes the invoice,
// presses "Pay"; a payment that changes the order's line is refused with the
// server's reason, and the first payment that bills it creates the invoice.
class TestNewInvoiceDemo : public QObject {
    Q_OBJECT
private:
    DemoProgram _program;

    NewInvoicePage *page() const {
        QWidget *current = _program.router()->currentPage();
        return current ? current->findChild<NewInvoicePage *>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_program.start()); }
    void cleanupTestCase() { _program.finish(); }

    void theCashierInvoicesAnOrder() {
        QVERIFY(_program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        _program.router()->go(QStringLiteral("/home/invoices/create"));
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->bloc(), 10000);
        NewInvoiceBloc *bloc = page()->bloc();
        int payments = 0;
        bloc->listen(page(), [&payments](const NewInvoiceBloc::StatePtr &state) {
            payments += dynamic_cast<const ShowCreatePayment *>(state.get()) ? 1 : 0;
        });

        // Order 9 of the sample shop is open.
        QLineEdit *order = page()->mainView()->searchBar()->orderField()->edit();
        QTest::keyClicks(order, QStringLiteral("001-002-000000009"));
        QTest::keyClick(order, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!bloc->model().products.isEmpty(), 10000);
        QCOMPARE(bloc->model().orderIds, QList<qint64>{9});
        QVERIFY(bloc->model().client.id != 0);
        QTRY_COMPARE(page()->mainView()->lines()->table()->model()->rowCount(),
                     bloc->model().products.size());

        QTest::mouseClick(page()->mainView()->details()->buttons()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(payments, 1);

        // A payment that bills the order's line otherwise than it was stored
        // is refused, and the red bar gives the server's reason.
        CreateInvoiceRequest changed = NewInvoiceScreen::cashPayment(bloc->model());
        changed.products.first().quantity += 1;
        bloc->add(CreateInvoiceEvent(changed));
        const auto refused = [this] {
            const QStringList bars = barTexts(_program.window());
            return std::any_of(bars.cbegin(), bars.cend(), [](const QString &bar) {
                return bar.startsWith("Order 001-002-000000009 keeps ") &&
                       bar.endsWith("an invoice made from it bills that line as it is.");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(refused(), 10000);
        QVERIFY(!bloc->model().invoiceHeaderId);

        bloc->add(CreateInvoiceEvent(NewInvoiceScreen::cashPayment(bloc->model())));
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().invoiceHeaderId.value_or(0) > 0, 10000);
    }
};

QTEST_MAIN(TestNewInvoiceDemo)
#include "tst_new_invoice_demo.moc"
