#include "sample_answers.h"
#include "sample_clients.h"
#include "sample_pdf.h"
#include "signed_in_screen.h"
#include "table_reading.h"

#include "platform/localization/localization.h"
#include "router/router.h"
#include "ui/pages/home/view_invoice/view_invoice_page.h"
#include "ui/views/view_invoice/view_invoice_main_view.h"
#include "ui/widgets/home/order_editor/amount_details.h"
#include "ui/widgets/home/order_editor/client_info.h"
#include "ui/widgets/home/order_editor/order_sellers.h"
#include "ui/widgets/home/view_invoice/invoice_buttons.h"
#include "ui/widgets/home/view_invoice/invoice_not_found.h"
#include "ui/widgets/home/view_invoice/payment_details.h"
#include "ui/widgets/home/view_order/client_info.h"
#include "ui/widgets/home/view_order/orders_table.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "ui/widgets/misc/no_access.h"
#include "ui/widgets/settings/templates/show_document.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString invoicePath = ServerSession::api("/invoices/invoice/88");

// The sample invoice, sold at 0.35 with 10 % off while a price range that
// today would apply asks 0.30.
QByteArray storedInvoice() {
    QByteArray invoice = SampleAnswers::viewInvoice();
    invoice.replace(R"("pricesList":null)", "\"pricesList\":[" + SampleAnswers::pricesList() + "]");
    invoice.replace(R"("initialRange":12.0)", R"("initialRange":1.0)");
    invoice.replace(R"("discountPercent":0.0)", R"("discountPercent":10.0)");
    return invoice;
}

ShowDocument *shownDocument() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *document = window->findChild<ShowDocument *>(); document && window->isVisible())
            return document;
    }
    return nullptr;
}

// The invoice view as a signed-in user sees it.
class ViewInvoiceScreen : public SignedInScreen {
public:
    explicit ViewInvoiceScreen(FakeServer &server)
        : SignedInScreen(server, {"/home/invoices", "/home/invoices/view"}) {
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, SampleClients::sellerParameters(
                                             {{"seller_1", "Mesero"}, {"seller_2", "Cajero"}})));
        _server.on("GET", invoicePath, FakeAnswer::json(200, storedInvoice()));
        showWindow();
    }
    ViewInvoicePage *open(const QString &location = "/home/invoices/view?invoiceId=88") {
        goTo(location);
        return content<ViewInvoicePage>();
    }
};
} // namespace

// The page of "/home/invoices/view": the stored invoice read-only with its
// payments, Print, and the not-found view.
class TestViewInvoicePage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void showsTheInvoiceAsStored() {
        ViewInvoiceScreen screen(_server);
        ViewInvoicePage *page = screen.open();
        QVERIFY(page);
        QTRY_VERIFY(page->mainView());
        view_invoice::ViewInvoiceMainView *main = page->mainView();
        const QStringList lines = main->clientInfo()->lines()->shownLines();
        QVERIFY2(lines.contains(i18n("Invoice Number") + ": 001-002-88"),
                 qPrintable(lines.join('|')));
        QVERIFY(lines.contains(i18n("Invoice Date") + ": 05/03/2025"));
        QTRY_COMPARE(main->clientInfo()->sellerLabels()->text(), QStringLiteral("Mesero / Cajero"));
        QCOMPARE(main->clientInfo()->sellers()->names(), QStringList{"Vendedor 7"});

        CustomDataTable *table = main->lines()->table();
        QCOMPARE(TableReading::column(table, 2), QStringList{"$ 0.35"});
        QCOMPARE(TableReading::column(table, 3), QStringList{"% 10.00"});
        QCOMPARE(TableReading::column(table, 5), QStringList{"$ 0.63"});
        // Two units at the stored 0.35, less 10 %: never repriced at 0.30.
        QCOMPARE(main->amounts()->subtotal()->text(), QStringLiteral("$ 0.63"));

        view_invoice::PaymentDetails *payments = main->payments();
        QVERIFY(!payments->noResults()->isVisible());
        QCOMPARE(payments->cards().size(), 1);
        QStringList texts;
        for (const QLabel *label : payments->cards().first()->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts, (QStringList{i18n("Payment type"), i18n("CreditCard"),
                                     i18n("Document Number"), "", i18n("Value Paid"), "$ 30.00"}));
        QVERIFY(main->buttons()->printButton()->isVisible());
    }

    void invoiceWithoutPaymentsSaysSo() {
        ViewInvoiceScreen screen(_server);
        QByteArray invoice = storedInvoice();
        const qsizetype start = invoice.indexOf("\"payments\":[");
        const qsizetype end = invoice.indexOf("],", start);
        invoice.replace(start, end - start + 1, "\"payments\":[]");
        _server.on("GET", invoicePath, FakeAnswer::json(200, invoice));
        ViewInvoicePage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QVERIFY(page->mainView()->payments()->noResults()->isVisible());
        QCOMPARE(page->mainView()->payments()->noResults()->text(),
                 QStringLiteral("No results found."));
        QVERIFY(page->mainView()->payments()->cards().isEmpty());
    }

    // Without a number the server is asked for invoice 0.
    void missingInvoiceShowsTheNotFoundView_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown") << "/home/invoices/view?invoiceId=89"
                                 << "/invoices/invoice/89" << 404;
        QTest::newRow("no number") << "/home/invoices/view"
                                   << "/invoices/invoice/0" << 404;
        QTest::newRow("not a number") << "/home/invoices/view?invoiceId=abc"
                                      << "/invoices/invoice/0" << 404;
        QTest::newRow("server error") << "/home/invoices/view?invoiceId=89"
                                      << "/invoices/invoice/89" << 500;
    }
    void missingInvoiceShowsTheNotFoundView() {
        QFETCH(QString, location);
        QFETCH(QString, asked);
        QFETCH(int, status);
        ViewInvoiceScreen screen(_server);
        _server.on("GET", ServerSession::api(asked), FakeAnswer::json(status, "{}"));
        ViewInvoicePage *page = screen.open(location);
        QTRY_VERIFY(qobject_cast<view_invoice::InvoiceNotFound *>(page->body()));
        QCOMPARE(page->body()->findChild<QLabel *>("orderNotFoundText")->text(),
                 QStringLiteral("Invoice has not been found"));
        QCOMPARE(_server.requestsTo("GET", ServerSession::api(asked)).size(), 1);
        QVERIFY(screen.bars().isEmpty());
    }

    void narrowWindowLeavesTheClientOut() {
        ViewInvoiceScreen screen(_server);
        ViewInvoicePage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QVERIFY(page->mainView()->clientInfo());
        screen.window()->resize(650, 800);
        QTRY_VERIFY(page->mainView() && !page->mainView()->clientInfo());
        screen.window()->resize(450, 800);
        QTRY_COMPARE(page->mainView()->arrangement(),
                     view_invoice::ViewInvoiceMainView::Arrangement::Stacked);
    }

    void printOpensTheDocument() {
        ViewInvoiceScreen screen(_server);
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(200, '"' + SamplePdf::document(1).toBase64() + '"'));
        ViewInvoicePage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QPushButton *print = page->mainView()->buttons()->printButton();
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(!print->isEnabled());
        QTRY_VERIFY(shownDocument());
        const QList<FakeRequest> sent =
            _server.requestsTo("POST", ServerSession::api("/PrintTemplates/Template"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains(R"("invoiceId":88)"));
    }

    void failedPrintSaysSoAndAllowsAnother() {
        ViewInvoiceScreen screen(_server);
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(500, "{}"));
        ViewInvoicePage *page = screen.open();
        QTRY_VERIFY(page->mainView());
        QPushButton *print = page->mainView()->buttons()->printButton();
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Error Generating Invoice Template"));
        QTRY_VERIFY(print->isEnabled());
    }

    void withoutTheGrantNoAccessStandsInItsPlace() {
        ViewInvoiceScreen screen(_server);
        screen.session().vault().storeUser("Seller", {"/home/invoices"});
        screen.open();
        QTRY_VERIFY(screen.content<NoAccess>());
        QVERIFY(!screen.content<ViewInvoicePage>());
        QVERIFY(_server.requestsTo("GET", invoicePath).isEmpty());
    }
};

QTEST_MAIN(TestViewInvoicePage)
#include "tst_view_invoice_page.moc"
