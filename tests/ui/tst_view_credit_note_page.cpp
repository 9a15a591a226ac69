/*
 * Checks the credit-note view end to end: a fake server answers with a JSON credit note, the page
 * is opened at its location, and the tests read the widgets, click its buttons and look at what
 * was posted. Each test builds its own screen on the one shared server, so a test that needs
 * another credit note must hand it over with answer() before openShown(). Checks that need several
 * steps, such as a failed print or a missing grant, are left to the screen's base class, which is
 * given this view's locations and texts.
 */
#include "document_view_holder.h"
#include "document_view_screen.h"
#include "sample_answers.h"
#include "table_reading.h"

#include "domain/credit_notes/view_credit_note_bloc.h"
#include "platform/localization/localization.h"
#include "ui/credit_notes/credit_note_not_found.h"
#include "ui/credit_notes/view_credit_note_page.h"
#include "ui/documents/document_table.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_sellers.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using document_view::DocumentMainView;

namespace {
// The 12 here must agree with the creditNoteId in the screen's location and with the id expected
// in the print check.
const QString creditNotePath = ServerSession::api("/creditnotes/creditnote/12");

// The sample credit note, its line stored at 0.35 with 10 % off while a price
// range that today would apply asks 0.30.
QByteArray storedCreditNote() {
    // The sample is built anew on every call, so a test may edit the bytes it gets without
    // touching another test's answer.
    return DocumentViewHolder<ViewCreditNoteBloc>::withApplyingRange(
        SampleAnswers::viewCreditNote());
}

// The credit-note view as a signed-in user sees it.
class ViewCreditNoteScreen : public DocumentViewScreen<ViewCreditNotePage> {
public:
    // The locations in braces are the list and the view itself; the grant test below passes the
    // list alone. The stored credit note is the answer unless a test replaces it.
    explicit ViewCreditNoteScreen(FakeServer &server)
        : DocumentViewScreen(server, {"/home/creditnotes", "/home/creditnotes/view"},
                             creditNotePath, storedCreditNote(),
                             "/home/creditnotes/view?creditNoteId=12") {}
};

// Gathers labels at any depth, in the order of the object tree, so a comparison with the result
// also fixes the order in which the card creates its labels.
QStringList cardTexts(QWidget *card) {
    QStringList texts;
    for (const QLabel *label : card->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}
} // namespace

// The page of "/home/creditnotes/view": the stored credit note read-only with
// the invoice it refers to and its refunds, Print and the reprint's file, and
// the not-found view.
class TestViewCreditNotePage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    // A member rather than a local, because the folder is deleted with its object and HOME points
    // to it for the whole run.
    QTemporaryDir _home;

private Q_SLOTS:
    // Runs once before the tests, and a failure here keeps them from running. English is set
    // because some expected texts below are plain literals, not looked up with i18n.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        // The downloads folder follows the home folder.
        qputenv("HOME", _home.path().toUtf8());
        // On Linux the user's folders are looked up under XDG_CONFIG_HOME before ~/.config. A
        // value inherited from the session could lead the downloads folder out of the temporary
        // home, and the reprint test deletes that folder with all it holds.
        qunsetenv("XDG_CONFIG_HOME");
    }

    void showsTheCreditNoteAsStored() {
        ViewCreditNoteScreen screen(_server);
        ViewCreditNotePage *page = screen.openShown();
        // QVERIFY leaves the test function when it fails, so the lines below never use a null
        // page.
        QVERIFY(page);
        QCOMPARE(page->findChild<PageHeader *>()->title()->text(), i18n("CreditNote"));
        DocumentMainView *main = page->mainView();
        const QStringList lines = main->clientInfo()->lines()->shownLines();
        QVERIFY2(lines.contains(i18n("Invoice Number") + ": 001-002-88"),
                 qPrintable(lines.join('|')));
        // Day first: the stored 2025-03-05 reads 05/03/2025.
        QVERIFY(lines.contains(i18n("Date") + ": 05/03/2025"));
        // Polled, so the label may get its text after the page is already showing.
        QTRY_COMPARE(main->clientInfo()->sellerLabels()->text(), QStringLiteral("Mesero / Cajero"));
        QCOMPARE(main->clientInfo()->sellers()->names(), QStringList{"Vendedor 7"});
        // Read-only means that the seller has no remove button at all, not a disabled one.
        QVERIFY(!main->clientInfo()->sellers()->removeButton(0));

        // Never repriced at 0.30.
        screen.checkStoredLine(main);

        // The refund's type translated, and the card's authorization number.
        QCOMPARE(main->payments()->cards().size(), 1);
        // Three pairs of label and value. Both the texts and their order count, since the lists
        // are compared item by item.
        QCOMPARE(
            cardTexts(main->payments()->cards().first()),
            (QStringList{i18n("Payment type"), i18n("CreditCard"), i18n("Authorization Number"),
                         "A-55", i18n("Value Paid"), "$ 30.00"}));
        QVERIFY(main->buttons()->printButton()->isVisible());
        QVERIFY(!main->buttons()->leadButton());
    }

    // Cuts two parts out of the stored JSON, the refunds and the invoice's date, and checks what
    // the page puts in place of each.
    void creditNoteWithoutRefundsOrDateSaysSo() {
        ViewCreditNoteScreen screen(_server);
        QByteArray creditNote = storedCreditNote();
        const qsizetype start = creditNote.indexOf("\"payments\":[");
        // Finds the bracket that closes the array. The length end - start + 1 takes in that
        // bracket but not the comma after it: with start 100 and end 150, bytes 100 to 150 go and
        // the comma at 151 still parts the empty array from the next member. This needs a member
        // after the payments and no inner array that ends in the same two characters before that.
        const qsizetype end = creditNote.indexOf("],", start);
        creditNote.replace(start, end - start + 1, "\"payments\":[]");
        // The match is on exact text, and replace() changes nothing when it finds none, so this
        // must follow the sample's spelling of the date.
        creditNote.replace(R"("invoiceDate":"2025-03-05T11:00:00.000Z")", R"("invoiceDate":null)");
        screen.answer(creditNote);
        ViewCreditNotePage *page = screen.openShown();
        QVERIFY(page);
        document_view::PaymentDetails *payments = page->mainView()->payments();
        QVERIFY(payments->noResults()->isVisible());
        QCOMPARE(payments->noResults()->text(), QStringLiteral("No results found."));
        QVERIFY(payments->cards().isEmpty());
        // Without the invoice's date the line shows today's.
        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        QVERIFY(page->mainView()->clientInfo()->lines()->shownLines().contains(i18n("Date") + ": " +
                                                                               today));
    }

    // Without a number the server is asked for credit note 0.
    void missingCreditNoteShowsTheNotFoundView_data() {
        // The location is what gets opened, asked is the server path it should lead to, and status
        // is the code the server answers with.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown") << "/home/creditnotes/view?creditNoteId=13"
                                 << "/creditnotes/creditnote/13" << 404;
        QTest::newRow("no number") << "/home/creditnotes/view"
                                   << "/creditnotes/creditnote/0" << 404;
        // Text that is no number ends as 0, just like a missing parameter.
        QTest::newRow("not a number") << "/home/creditnotes/view?creditNoteId=abc"
                                      << "/creditnotes/creditnote/0" << 404;
        // A failing server leads to the same view as an unknown credit note.
        QTest::newRow("server error") << "/home/creditnotes/view?creditNoteId=13"
                                      << "/creditnotes/creditnote/13" << 500;
    }
    void missingCreditNoteShowsTheNotFoundView() {
        QFETCH(QString, location);
        QFETCH(QString, asked);
        QFETCH(int, status);
        ViewCreditNoteScreen screen(_server);
        screen.checkNotFound<view_credit_note::CreditNoteNotFound>(
            location, asked, status, i18n("Credit Note has not been found"));
    }

    // Unlike the invoice's, the client panel stays on a narrow window.
    void narrowWindowKeepsTheClient() {
        ViewCreditNoteScreen screen(_server);
        ViewCreditNotePage *page = screen.openShown();
        QVERIFY(page);
        // 650 pixels must give the narrow arrangement and 450 the stacked one. The main view is
        // fetched from the page again for each check, so the check reads the one the page has at
        // that moment.
        screen.window()->resize(650, 800);
        QTRY_COMPARE(page->mainView()->arrangement(), DocumentMainView::Arrangement::Narrow);
        QVERIFY(page->mainView()->clientInfo());
        screen.window()->resize(450, 800);
        QTRY_COMPARE(page->mainView()->arrangement(), DocumentMainView::Arrangement::Stacked);
        QVERIFY(page->mainView()->clientInfo());
        QTRY_VERIFY(page->mainView()->clientInfo()->lines()->shownLines().contains(
            i18n("Invoice Number") + ": 001-002-88"));
    }

    void printOpensTheDocument() {
        ViewCreditNoteScreen screen(_server);
        screen.checkPrintOpensTheDocument(R"("creditNoteId":12)");
        // The shared check is told only the id, so the document type in the posted body is checked
        // here.
        QVERIFY(_server.requestsTo("POST", ViewCreditNoteScreen::printPath)
                    .first()
                    .body.contains(R"("type":"CN")"));
    }

    // The reprint is saved under the credit note's own number, reduced to a
    // safe file name, next to an earlier copy rather than over it; its back
    // button leads to the credit-note list.
    void reprintIsSavedUnderItsOwnSafeNumber() {
        ViewCreditNoteScreen screen(_server);
        QByteArray creditNote = storedCreditNote();
        // A number with a parent folder, slashes and a colon, which used as it stands would name a
        // path rather than a file.
        creditNote.replace(R"("creditNoteNumber":"001-003-12")",
                           R"("creditNoteNumber":"../001/003:12")");
        screen.answer(creditNote);
        // The answer is a JSON string holding the PDF in Base64. Base64 has no character that JSON
        // must escape, so plain quotes around it are enough.
        _server.on("POST", ViewCreditNoteScreen::printPath,
                   FakeAnswer::json(200, '"' + SamplePdf::document(1).toBase64() + '"'));
        screen.lookBeforePrinting();
        ViewCreditNotePage *page = screen.openShown();
        QVERIFY(page);
        QTest::mouseClick(page->mainView()->buttons()->printButton(), Qt::LeftButton);
        // The answer to the print request comes back through the event loop, so the document has
        // to be waited for.
        QTRY_VERIFY(ViewCreditNoteScreen::shownDocument());
        ShowDocument *document = ViewCreditNoteScreen::shownDocument();
        QVERIFY(document->downloadButton());

        QDir downloads(ShowDocument::downloadsFolder());
        // Starts from an empty folder: a copy left there could push the number in the saved name
        // past (1).
        downloads.removeRecursively();
        // "../001/003:12" becomes "._001_003_12": the two dots shrink to one, and the slashes and
        // the colon turn into underscores. The date has no leading zeros, so 5 March 2025 would
        // end the name with 5-3-2025.
        const QString name = QStringLiteral("Credit_note_._001_003_12_%1")
                                 .arg(QDate::currentDate().toString("d-M-yyyy"));
        // The folder itself went with its contents, and opening a file for writing does not create
        // it.
        QVERIFY(QDir().mkpath(downloads.path()));
        QFile earlier(downloads.filePath(name + ".pdf"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        // Closing writes the text out before the download looks at the folder, and lets the same
        // object be opened for reading later.
        earlier.close();
        const std::optional<QString> saved = document->download();
        QVERIFY(saved);
        // The plain name is taken, so the copy gets (1) before the extension.
        QCOMPARE(*saved, downloads.filePath(name + " (1).pdf"));
        // The name alone would not prove that the earlier file was left as it was, so its content
        // is read back.
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));

        QTest::mouseClick(document->backButton(), Qt::LeftButton);
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/creditnotes"));
    }

    void failedPrintSaysSoAndAllowsAnother() {
        ViewCreditNoteScreen screen(_server);
        screen.checkFailedPrint("Error Generating Credit Note Template");
    }

    // Esc leaves the document for its list, as its Back does: no question.
    void wayUpLeadsToTheList_data() { ViewCreditNoteScreen::wayUpRows(); }
    void wayUpLeadsToTheList() {
        // The rows carry the way as an int, which is turned back into the enum for the check.
        QFETCH(int, way);
        ViewCreditNoteScreen screen(_server);
        screen.checkWayUpToTheList("/home/creditnotes?page=2", ViewCreditNoteScreen::WayUp(way));
    }

    void withoutTheGrantNoAccessStandsInItsPlace() {
        ViewCreditNoteScreen screen(_server);
        // The view's own location is left out of this list, so a user may see the list and still
        // be refused the view.
        screen.checkNoAccess({"/home/creditnotes"});
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class declared in a .cpp has its generated code compiled there.
QTEST_MAIN(TestViewCreditNotePage)
#include "tst_view_credit_note_page.moc"
