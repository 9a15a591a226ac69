#include "demo_program.h"
#include "new_invoice_screen.h"

#include "domain/invoices/new_invoice_bloc.h"
#include "ui/invoices/invoice_orders_table.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_products_table.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace new_invoice;

namespace {
constexpr int serverWaitMs = 10000;
// Fernanda Ríos Muñoz has two open orders in the sample shop: 10 and 12.
const QString fernandasRuc = QStringLiteral("0155205990");
} // namespace

// The whole program against the demo server's sample shop: the cashier finds a
// client by identification, lists her open orders with the order "Search"
// button, ticks two of them in the orders pop-up, adds a product found by part
// of its name and pays; the first payment creates the invoice on the server.
class TestInvoiceSearchDemo : public QObject {
    Q_OBJECT
private:
    DemoProgram _program;

    NewInvoicePage *page() const {
        QWidget *current = _program.router()->currentPage();
        return current ? current->findChild<NewInvoicePage *>() : nullptr;
    }
    static QWidget *topDialogView(const char *name) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                if (QWidget *found = widget->findChild<QWidget *>(QLatin1String(name)))
                    return found;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_program.start()); }
    void cleanupTestCase() { _program.finish(); }

    void twoOrdersAndAProductByName() {
        QVERIFY(_program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        _program.router()->go(QStringLiteral("/home/invoices/create"));
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->bloc(), serverWaitMs);
        NewInvoiceBloc *bloc = page()->bloc();
        order_editor::SearchBar *bar = page()->mainView()->searchBar();

        // The client, by identification: one hit, taken at once.
        QTest::keyClicks(bar->clientField()->edit(), fernandasRuc);
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().client.ruc, fernandasRuc, serverWaitMs);

        // Her open orders, ticked in the pop-up.
        QTest::mouseClick(bar->findChild<QToolButton *>("orderSearchButton"), Qt::LeftButton);
        InvoiceOrdersTable *orders = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (orders = qobject_cast<InvoiceOrdersTable *>(topDialogView("invoiceOrdersTable"))),
            serverWaitMs);
        QTRY_COMPARE(orders->shown().size(), 2);
        QTRY_VERIFY(NewInvoiceScreen::orderBox(orders, 1));
        NewInvoiceScreen::orderBox(orders, 0)->click();
        NewInvoiceScreen::orderBox(orders, 1)->click();
        QTest::mouseClick(orders->acceptButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(bloc->model().orderIds.size(), 2, serverWaitMs);
        QList<qint64> ids = bloc->model().orderIds;
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{10, 12}));
        const qsizetype orderLines = bloc->model().products.size();
        QCOMPARE(orderLines, 5);

        // A product by part of its name: picked from the pop-up when several match.
        QTest::keyClicks(bar->productField()->edit(), QStringLiteral("Pan de"));
        QTest::keyClick(bar->productField()->edit(), Qt::Key_Return);
        const auto hasBread = [bloc] {
            const LineList &lines = bloc->model().products;
            return std::any_of(lines.begin(), lines.end(), [](const OrderProductModel &line) {
                return line.product.name == QStringLiteral("Pan de yuca");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(hasBread() || topDialogView("orderProductsTable"), serverWaitMs);
        if (!hasBread()) {
            auto *products = qobject_cast<order_editor::OrderProductsTable *>(
                topDialogView("orderProductsTable"));
            QVERIFY(products);
            const QList<ProductModel> &found = products->result().products;
            const auto yuca = std::find_if(found.begin(), found.end(), [](const ProductModel &p) {
                return p.name == QStringLiteral("Pan de yuca");
            });
            QVERIFY(yuca != found.end());
            CustomDataTable *table = products->table();
            const QModelIndex cell = table->model()->index(int(yuca - found.begin()), 1);
            table->scrollTo(cell);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(cell).center());
            QTRY_VERIFY_WITH_TIMEOUT(hasBread(), serverWaitMs);
            // The pop-up stays open for more; its close button ends it.
            const QPointer<QWidget> frame = products->window();
            QTest::mouseClick(frame->findChild<QToolButton *>("dialogCancel"), Qt::LeftButton);
            QTRY_VERIFY(!frame || !frame->isVisible());
        }
        QCOMPARE(bloc->model().products.size(), orderLines + 1);

        int payments = 0;
        bloc->listen(page(), [&payments](const NewInvoiceBloc::StatePtr &state) {
            payments += dynamic_cast<const ShowCreatePayment *>(state.get()) ? 1 : 0;
        });
        QTest::mouseClick(page()->mainView()->details()->buttons()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(payments, 1);

        bloc->add(CreateInvoiceEvent(NewInvoiceScreen::cashPayment(bloc->model())));
        QTRY_VERIFY_WITH_TIMEOUT(bloc->model().invoiceHeaderId.value_or(0) > 0, serverWaitMs);
    }
};

QTEST_MAIN(TestInvoiceSearchDemo)
#include "tst_invoice_search_demo.moc"
