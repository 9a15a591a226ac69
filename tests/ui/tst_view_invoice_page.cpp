/*
 * Checks the invoice view through its widgets: the fake server answers with a stored invoice, the
 * page opens at its location, and the tests compare texts, arrangement and buttons with what was
 * stored. The tests share one server but build a screen each, and a changed invoice has to be set
 * with answer() before openShown(). Window widths get the closest look here, down to whether a
 * figure is cut off on a phone-wide window. Printing, the way back to the list and missing grants
 * run through checks of the screen's base class.
 */
#include "document_view_holder.h"
#include "document_view_screen.h"
#include "sample_answers.h"
#include "table_reading.h"

#include "domain/invoices/view_invoice_bloc.h"
#include "platform/localization/localization.h"
#include "ui/documents/document_table.h"
#include "ui/invoices/invoice_not_found.h"
#include "ui/invoices/view_invoice_page.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_sellers.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using document_view::DocumentMainView;

namespace {
// The 88 must agree with the invoiceId in the screen's location and in the print check.
const QString invoicePath = ServerSession::api("/invoices/invoice/88");

// The sample invoice, sold at 0.35 with 10 % off while a price range that
// today would apply asks 0.30.
QByteArray storedInvoice() {
    return DocumentViewHolder<ViewInvoiceBloc>::withApplyingRange(SampleAnswers::viewInvoice());
}

// The invoice view as a signed-in user sees it.
class ViewInvoiceScreen : public DocumentViewScreen<ViewInvoicePage> {
public:
    // Passes the list and the view as the user's locations, then the server path with its usual
    // answer, and last the location to open.
    explicit ViewInvoiceScreen(FakeServer &server)
        : DocumentViewScreen(server, {"/home/invoices", "/home/invoices/view"}, invoicePath,
                             storedInvoice(), "/home/invoices/view?invoiceId=88") {}
};
} // namespace

// The page of "/home/invoices/view": the stored invoice read-only with its
// payments, Print, and the not-found view.
class TestViewInvoicePage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    // The server must be up before a screen is built on it, and English must be set because "No
    // results found." and other expected texts are literals.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // Compares the page with the stored JSON: heading lines, sellers, the line's figures, the
    // payment card and the buttons.
    void showsTheInvoiceAsStored() {
        ViewInvoiceScreen screen(_server);
        ViewInvoicePage *page = screen.openShown();
        QVERIFY(page);
        DocumentMainView *main = page->mainView();
        const QStringList lines = main->clientInfo()->lines()->shownLines();
        // On failure the lines that were shown are printed, joined by bars, since a bare "false"
        // would not tell which text was there instead.
        QVERIFY2(lines.contains(i18n("Invoice Number") + ": 001-002-88"),
                 qPrintable(lines.join('|')));
        QVERIFY(lines.contains(i18n("Invoice Date") + ": 05/03/2025"));
        QTRY_COMPARE(main->clientInfo()->sellerLabels()->text(), QStringLiteral("Mesero / Cajero"));
        QCOMPARE(main->clientInfo()->sellers()->names(), QStringList{"Vendedor 7"});

        // Never repriced at 0.30.
        screen.checkStoredLine(main);

        document_view::PaymentDetails *payments = main->payments();
        // The "no results" label exists even when there are payments; it is just hidden, which is
        // why its visibility is checked and not its presence.
        QVERIFY(!payments->noResults()->isVisible());
        QCOMPARE(payments->cards().size(), 1);
        QStringList texts;
        for (const QLabel *label : payments->cards().first()->findChildren<QLabel *>())
            texts << label->text();
        // Compared as a list, so a label and its value swapped on the card would fail too.
        QCOMPARE(texts, (QStringList{i18n("Payment type"), i18n("CreditCard"),
                                     i18n("Authorization Number"), "A-55", i18n("Value Paid"),
                                     "$ 30.00"}));
        QVERIFY(main->buttons()->printButton()->isVisible());
        // Print stands alone: the lead button is null here, not hidden.
        QVERIFY(!main->buttons()->leadButton());
    }

    // Empties the payments array in the stored JSON and expects the message in place of the cards.
    void invoiceWithoutPaymentsSaysSo() {
        ViewInvoiceScreen screen(_server);
        QByteArray invoice = storedInvoice();
        const qsizetype start = invoice.indexOf("\"payments\":[");
        // Points at the bracket closing the array. Replacing end - start + 1 bytes removes that
        // bracket with the rest, and the new text brings its own; the comma behind it stays and
        // keeps the JSON valid.
        const qsizetype end = invoice.indexOf("],", start);
        invoice.replace(start, end - start + 1, "\"payments\":[]");
        screen.answer(invoice);
        ViewInvoicePage *page = screen.openShown();
        QVERIFY(page);
        QVERIFY(page->mainView()->payments()->noResults()->isVisible());
        QCOMPARE(page->mainView()->payments()->noResults()->text(),
                 QStringLiteral("No results found."));
        QVERIFY(page->mainView()->payments()->cards().isEmpty());
    }

    // Without a number the server is asked for invoice 0.
    void missingInvoiceShowsTheNotFoundView_data() {
        // Each row gives the location to open, the server path it must ask for and the status of
        // the answer.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown") << "/home/invoices/view?invoiceId=89"
                                 << "/invoices/invoice/89" << 404;
        QTest::newRow("no number") << "/home/invoices/view"
                                   << "/invoices/invoice/0" << 404;
        QTest::newRow("not a number") << "/home/invoices/view?invoiceId=abc"
                                      << "/invoices/invoice/0" << 404;
        // A 500 must end in the same view as a 404.
        QTest::newRow("server error") << "/home/invoices/view?invoiceId=89"
                                      << "/invoices/invoice/89" << 500;
    }
    void missingInvoiceShowsTheNotFoundView() {
        QFETCH(QString, location);
        QFETCH(QString, asked);
        QFETCH(int, status);
        ViewInvoiceScreen screen(_server);
        screen.checkNotFound<view_invoice::InvoiceNotFound>(location, asked, status,
                                                            "Invoice has not been found");
    }

    void narrowWindowLeavesTheClientOut() {
        ViewInvoiceScreen screen(_server);
        ViewInvoicePage *page = screen.openShown();
        QVERIFY(page);
        // Shows that the panel is there at the starting width, so that its absence further down
        // can be put down to the resize.
        QVERIFY(page->mainView()->clientInfo());
        screen.window()->resize(650, 800);
        // The condition is evaluated again and again while waiting, so it tests the main view for
        // null before asking it for the panel.
        QTRY_VERIFY(page->mainView() && !page->mainView()->clientInfo());
        screen.window()->resize(450, 800);
        QTRY_COMPARE(page->mainView()->arrangement(), DocumentMainView::Arrangement::Stacked);
    }

    // On a phone-wide window nothing of a line or a payment is cut or scrolled
    // away: each line shows as a few lines of its own (what it came to, and
    // its discount), each payment's values stand under their labels.
    void phoneWideWindowShowsEveryFigureWhole() {
        // Goes through the table first and then the payment card, measuring widgets rather than
        // just reading their texts.
        ViewInvoiceScreen screen(_server);
        ViewInvoicePage *page = screen.openShown();
        QVERIFY(page);
        screen.window()->resize(400, 800);
        QTRY_COMPARE(page->mainView()->arrangement(), DocumentMainView::Arrangement::Stacked);
        CustomDataTable *lines = page->mainView()->lines()->table();
        QTRY_VERIFY(lines->showsNarrowForm());
        // A scroll range of 0 means that the table's content fits its width.
        QTRY_COMPARE(lines->horizontalScrollBar()->maximum(), 0);
        const QString line = lines->model()->index(0, 0).data().toString();
        // Two at 0.35 make 0.70; 10 % of that is 0.07, which leaves 0.63. Repriced at 0.30 it
        // would be 0.60 less 0.06, or 0.54. The line break in front makes sure that the figures
        // start a line of their own.
        QVERIFY2(line.contains(u'\n' + QStringLiteral("2 × $ 0.35 = $ 0.63")) &&
                     line.contains(QStringLiteral("Discount % 10.00: - $ 0.07")),
                 qPrintable(line));
        // value(0) gives null for an empty list where first() would not be allowed, so a missing
        // card fails the next check instead of crashing.
        QWidget *card = page->mainView()->payments()->cards().value(0);
        QVERIFY(card);
        // Three labels with three values. The count is waited for before the list is taken,
        // because the loop below walks it in pairs.
        QTRY_VERIFY(card->findChildren<QLabel *>().size() == 6);
        const QList<QLabel *> texts = card->findChildren<QLabel *>();
        // Even places hold labels and odd ones their values: 0 with 1, 2 with 3, 4 with 5.
        for (int i = 0; i + 1 < texts.size(); i += 2) {
            // y() is measured from the parent widget, so this comparison rests on a label and its
            // value having the same parent.
            QVERIFY(texts.at(i + 1)->y() > texts.at(i)->y());
            // A label narrower than its size hint would cut its text.
            QVERIFY(texts.at(i + 1)->width() >= texts.at(i + 1)->sizeHint().width());
        }
    }

    void printOpensTheDocument() {
        ViewInvoiceScreen screen(_server);
        screen.checkPrintOpensTheDocument(R"("invoiceId":88)");
    }

    void failedPrintSaysSoAndAllowsAnother() {
        ViewInvoiceScreen screen(_server);
        screen.checkFailedPrint("Error Generating Invoice Template");
    }

    // Esc leaves the document for its list, as its Back does: no question.
    void wayUpLeadsToTheList_data() { ViewInvoiceScreen::wayUpRows(); }
    void wayUpLeadsToTheList() {
        QFETCH(int, way);
        ViewInvoiceScreen screen(_server);
        // Row values are ints, as declared by the QFETCH above, and are cast back to the enum
        // here.
        screen.checkWayUpToTheList("/home/invoices?page=2", ViewInvoiceScreen::WayUp(way));
    }

    void withoutTheGrantNoAccessStandsInItsPlace() {
        ViewInvoiceScreen screen(_server);
        // With the list as the one location passed, the view must be refused.
        screen.checkNoAccess({"/home/invoices"});
    }
};

// Creates the application and runs the class's private slots as tests.
QTEST_MAIN(TestViewInvoicePage)
#include "tst_view_invoice_page.moc"
