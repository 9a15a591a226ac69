#include "invoice_payments_server.h"
#include "new_invoice_screen.h"
#include "page_holders.h"
#include "raw_printer.h"
#include "server_session.h"
#include "signed_in_screen.h"
#include "table_reading.h"

#include "domain/invoices/new_invoice_bloc.h"
#include "domain/till/cash_drawer.h"
#include "domain/till/customer_display_feed.h"
#include "platform/localization/localization.h"
#include "records/till/till_permissions.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/payment_method_tiles.h"
#include "ui/payments/payment_method_view.h"
#include "ui/payments/values.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/till/customer_display_window.h"
#include "ui/till/open_drawer_button.h"
#include "ui/till/till_settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace new_invoice;

namespace {
const QString openPath = ServerSession::api("/DrawerBalance/OpenDrawer");

TillSettings printerAt(quint16 port) {
    TillSettings settings;
    settings.drawerEnabled = true;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    return settings;
}

CashDrawer &drawer() {
    return TestContext::of(locator).cashDrawer;
}

// The till's settings tab, as a user granted it sees it.
class TillScreen : public SignedInScreen {
public:
    explicit TillScreen(FakeServer &server)
        : SignedInScreen(server, {RoutePaths::tillSettings}) {
        showWindow();
        goTo(RoutePaths::tillSettings);
        settle();
    }
    TillSettingsPage *page() const { return content<TillSettingsPage>(); }
};

// Replaces what `field` holds by `text`, typed key by key.
void retype(QWidget *field, const QString &text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    SignedInScreen::type(field, text);
}

// The texts of the editor's "Total" column, row by row.
QStringList editorLineTotals(order_editor::OrdersTable *lines) {
    CustomDataTable *table = lines->table();
    const int total = int(TableReading::headers(table).indexOf(QStringLiteral("Total")));
    return total < 0 ? QStringList() : TableReading::column(table, total);
}

QStringList displayLineTotals(const CustomerDisplayWindow &display) {
    return TableReading::column(display.lines(), 2);
}
} // namespace

// The till's own hardware: its settings tab, the cash drawer opened by hand
// and after a cash payment, and the customer display following an order.
class TestTill : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // Everything is off at first; what is typed is kept on Save, and the
    // drawer and the display follow.
    void settingsAreSavedAsTyped() {
        TillScreen screen(_server);
        TillSettingsPage *page = screen.page();
        QVERIFY(page);
        QVERIFY(!page->drawerEnabled()->isChecked());
        QVERIFY(!page->customerDisplay()->isChecked());
        QCOMPARE(page->port()->value(), 9100);
        QVERIFY(page->host()->isVisible());
        QVERIFY(!page->serialPort()->isVisible());
        QTest::mouseClick(page->drawerEnabled(), Qt::LeftButton, {},
                          QPoint(4, page->drawerEnabled()->height() / 2));
        retype(page->host()->edit(), QStringLiteral("192.168.1.50"));
        retype(page->port(), QStringLiteral("9101"));
        retype(page->onTime(), QStringLiteral("30"));
        QSignalSpy changed(&drawer(), &CashDrawer::settingsChanged);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QCOMPARE(changed.size(), 1);
        TillSettings expected;
        expected.drawerEnabled = true;
        expected.host = QStringLiteral("192.168.1.50");
        expected.port = 9101;
        expected.onMs = 30;
        QCOMPARE(drawer().settings(), expected);
        QTRY_VERIFY(screen.bars().contains("The till's settings were saved on this computer."));
        // A serial drawer shows its own fields.
        page->device()->setFocus();
        QTest::keyClick(page->device(), Qt::Key_Down);
        QVERIFY(page->serialPort()->isVisible());
        QVERIFY(!page->host()->isVisible());
    }

    // A drawer turned on that cannot be reached is refused, with the reason;
    // nothing is kept.
    void unreachableDrawerIsRefused() {
        TillScreen screen(_server);
        TillSettingsPage *page = screen.page();
        QVERIFY(page);
        page->drawerEnabled()->setChecked(true);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Enter the printer's address for the cash drawer."));
        QCOMPARE(drawer().settings(), TillSettings{});
    }

    // "Test" opens the drawer as the form stands, once the server allows it:
    // one press, one request, the button off meanwhile.
    void testOpensTheDrawer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pulses");
        QTest::addColumn<QString>("bar");
        QTest::newRow("allowed") << 200 << 1 << "The cash drawer was opened.";
        QTest::newRow("no right")
            << 403 << 0 << "Your role does not allow opening the cash drawer without a sale.";
    }
    void testOpensTheDrawer() {
        QFETCH(int, status);
        QFETCH(int, pulses);
        QFETCH(QString, bar);
        TillScreen screen(_server);
        RawPrinter printer;
        FakeAnswer answer = FakeAnswer::json(status, "");
        answer.delayMs = 100;
        _server.on("POST", openPath, answer);
        TillSettingsPage *page = screen.page();
        QVERIFY(page);
        retype(page->host()->edit(), QStringLiteral("127.0.0.1"));
        retype(page->port(), QString::number(printer.port()));
        QTest::mouseClick(page->testButton(), Qt::LeftButton);
        QVERIFY(!page->testButton()->isEnabled());
        QTest::mouseClick(page->testButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains(bar));
        QTRY_VERIFY(page->testButton()->isEnabled());
        QCOMPARE(_server.requestsTo("POST", openPath).size(), 1);
        QTRY_COMPARE(printer.pulses(), pulses);
        // Testing keeps nothing: the drawer stays off until Save.
        QCOMPARE(drawer().settings().drawerEnabled, false);
    }

    // The display shows the lines, the total and, while the customer pays,
    // the amount paid and the change, each the same text as the cashier's
    // screen at every step; the cash payment then opens the drawer once.
    void displayFollowsAnOrderToTheChange() {
        NewInvoiceScreen screen(_server);
        InvoicePaymentsServer payments(_server, 44);
        RawPrinter printer;
        drawer().save(printerAt(printer.port()));
        CustomerDisplayWindow display(TestContext::of(locator).customerDisplay);
        display.showBeside(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        NewInvoicePage *page = screen.open("/home/invoices/create");
        QVERIFY(page && page->bloc());
        QCOMPARE(display.lines()->model()->rowCount(), 0);
        QVERIFY(!display.total()->isVisible());
        QVERIFY(!display.paid()->isVisible());

        order_editor::OrderEditorMainView *editor = page->mainView();
        // What the customer reads beside what the cashier reads.
        const auto displayed = [&display] {
            return displayLineTotals(display) << display.total()->text();
        };
        const auto edited = [editor] {
            return editorLineTotals(editor->lines())
                   << editor->details()->amounts()->total()->text();
        };
        ProductModel bread = NewInvoiceScreen::bread();
        page->bloc()->add(AddInvoiceProductEvent(bread, 1, 0));
        screen.settle();
        QTRY_COMPARE(display.lines()->model()->rowCount(), 1);
        QCOMPARE(displayed(), edited());
        QCOMPARE(TableReading::column(display.lines(), 0), QStringList{bread.name});
        QCOMPARE(TableReading::column(display.lines(), 1), QStringList{"1"});
        QCOMPARE(display.total()->text(), QStringLiteral("$ 1.73")); // 1.50 and its 15 %
        ProductModel cheese = bread;
        cheese.id = 9;
        cheese.code = QStringLiteral("P9");
        cheese.name = QStringLiteral("Queso fresco");
        cheese.price = 3.333;
        page->bloc()->add(AddInvoiceProductEvent(cheese, 3, 10));
        screen.settle();
        QTRY_COMPARE(display.lines()->model()->rowCount(), 2);
        QCOMPARE(displayed(), edited());
        QCOMPARE(TableReading::column(display.lines(), 0),
                 (QStringList{QStringLiteral("Queso fresco"), bread.name}));
        // The figures under the lines are the amounts panel's, and they make up
        // the total: subtotal, less a discount, plus each tax.
        const QList<std::pair<QString, QString>> amounts = display.amounts();
        QVERIFY(amounts.size() >= 2);
        QCOMPARE(amounts.first(), std::make_pair(i18n("Subtotal"),
                                                 editor->details()->amounts()->subtotal()->text()));
        const auto cents = [](QString money) {
            const bool minus = money.startsWith(u'-');
            money.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            return (minus ? -1 : 1) * money.toLongLong();
        };
        qint64 sum = 0;
        for (const auto &[caption, value] : amounts)
            sum += cents(value);
        QCOMPARE(sum, cents(display.total()->text()));
        // A change of language reaches the captions at once, not at the next line.
        ClientModel regular;
        regular.id = 5;
        regular.name = QStringLiteral("Lucía Cevallos");
        regular.discount = 5;
        page->bloc()->add(AddInvoiceClientEvent(regular));
        screen.settle();
        QTRY_COMPARE(display.amounts().at(1).first, QStringLiteral("Discount"));
        Localization::instance().setLanguage(QStringLiteral("es"));
        QCOMPARE(display.amounts().at(1).first, QStringLiteral("Descuento"));
        Localization::instance().setLanguage(QStringLiteral("en"));
        QCOMPARE(display.amounts().at(1).first, QStringLiteral("Discount"));

        QTest::mouseClick(editor->details()->buttons()->saveButton(), Qt::LeftButton);
        CreatePaymentForm *form = nullptr;
        QTRY_VERIFY((form = SignedInScreen::dialogView<CreatePaymentForm>()));
        QTest::mouseClick(form->tiles()->button(PaymentMethod::Cash), Qt::LeftButton);
        PaymentMethodView *cash = form->methodView();
        QVERIFY(cash);
        QTRY_VERIFY(display.paid()->isVisible());
        QCOMPARE(display.paid()->text(), cash->values()->receivedLabel()->text());
        QCOMPARE(display.change()->text(), cash->values()->changeLabel()->text());
        retype(cash->amountField()->edit(), QStringLiteral("50"));
        QCOMPARE(display.paid()->text(), QStringLiteral("$ 50.00"));
        QCOMPARE(display.paid()->text(), cash->values()->receivedLabel()->text());
        QCOMPARE(display.change()->text(), cash->values()->changeLabel()->text());
        QVERIFY(display.change()->text() != QStringLiteral("$ 0.00"));
        QCOMPARE(displayed(), edited());

        QSignalSpy reread(cash, &PaymentMethodView::reread);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        // Bounded by an outcome, not by how busy the machine is.
        QTRY_VERIFY_WITH_TIMEOUT(!reread.isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(printer.pulses(), 1, 20000);
        QCOMPARE(_server.requestsTo("POST", InvoicePaymentsServer::createPath()).size(), 1);
        // The customer still reads what was paid and the change.
        QCOMPARE(display.paid()->text(), QStringLiteral("$ 50.00"));
    }

    // The window shows nothing but the sale, in the program's language.
    void displayWindowSpeaksTheLanguage() {
        CustomerDisplayFeed feed;
        CustomerDisplayWindow display(feed);
        display.showBeside(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        CustomerDisplayModel sale;
        sale.lines = {{QStringLiteral("Pan"), QStringLiteral("2"), QStringLiteral("$ 1.00")}};
        sale.total = QStringLiteral("$ 1.12");
        feed.showDocument(&display, sale);
        feed.showPayment(QStringLiteral("$ 2.00"), QStringLiteral("$ 0.88"));
        const auto caption = [&display](const char *name) {
            return display.findChild<QLabel *>(QLatin1String(name))->text();
        };
        QCOMPARE(caption("customerDisplayChangeCaption"), QStringLiteral("Change"));
        Localization::instance().setLanguage(QStringLiteral("es"));
        QCOMPARE(caption("customerDisplayPaidCaption"), QStringLiteral("Pagado"));
        QCOMPARE(caption("customerDisplayChangeCaption"), QStringLiteral("Cambio"));
        QCOMPARE(TableReading::headers(display.lines()),
                 (QStringList{"Producto", "Cantidad", "Total"}));
        Localization::instance().setLanguage(QStringLiteral("en"));
        QCOMPARE(display.change()->text(), QStringLiteral("$ 0.88"));
        // A card gives no change; the payment's end leaves the sale; a new sale
        // starts from nothing.
        feed.showPayment(QStringLiteral("$ 1.12"), std::nullopt);
        QVERIFY(!display.change()->isVisible());
        feed.endPayment();
        QVERIFY(!display.paid()->isVisible());
        QCOMPARE(display.total()->text(), QStringLiteral("$ 1.12"));
        // Only the editor that shows the sale clears it: the next page's editor,
        // built before the last one goes, keeps its own.
        QObject nextEditor;
        feed.clear(&nextEditor);
        QCOMPARE(display.lines()->model()->rowCount(), 1);
        feed.clear(&display);
        QCOMPARE(display.lines()->model()->rowCount(), 0);
        QVERIFY(!display.total()->isVisible());
        QVERIFY(display.findChildren<QPushButton *>().isEmpty());
    }
};

QTEST_MAIN(TestTill)
#include "tst_till.moc"
