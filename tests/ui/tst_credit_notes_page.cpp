/*
 * Drives the credit-notes list as a signed-in user against a fake server and checks its columns,
 * row buttons, dialogs and requests. CreditNotesScreen sets the company flags, grants and sample
 * rows; a test may replace the rows with answer() before open() loads the page, then reads the
 * table by row and column or presses a row's button. takeSearches() is called after open() where a
 * test counts the reloads that follow. The test class shares one server, while each test builds
 * its own screen on it.
 */
#include "document_list_screen.h"
#include "sample_clients.h"
#include "sample_credit_notes.h"
#include "table_reading.h"

#include "domain/credit_notes/credit_notes_bloc.h"
#include "platform/localization/localization.h"
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/documents/billed_documents_search_bar.h"
#include "ui/invoices/invalidate_document_view.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The full set, used unless a test passes its own. The row action tests pass the list grant alone
// to see the invalidate button disappear.
QStringList allGrants() {
    return {"/home/creditnotes", "/home/creditnotes/create", "/home/creditnotes/view",
            "Action/creditnotes/cancel"};
}

// The credit-notes page as a signed-in user sees it, the company's record
// holding `company` and the server answering the search with the sample rows.
class CreditNotesScreen : public DocumentListScreen<CreditNotesPage, CreditNotesBloc> {
public:
    CreditNotesScreen(FakeServer &server, const CompanyFlags &company,
                      const QStringList &grants = allGrants())
        : DocumentListScreen(server, "/creditnotes", company, grants) {
        // Set before the window is shown, so a search finds the sample rows unless the test has
        // put others in their place.
        answer(SampleCreditNotes::described());
        showWindow();
    }
    // Only declared here: its default company is `erp`, a constant built below through this class,
    // so the body has to come after it.
    explicit CreditNotesScreen(FakeServer &server);

    void answer(const QList<SampleCreditNotes::Row> &rows) {
        answerPage(SampleCreditNotes::page(rows, SampleClients::metadata(1, 1)));
    }
};

const QString flags = CreditNotesScreen::flags;
using CompanyFlags = CreditNotesScreen::CompanyFlags;
const CompanyFlags plain = CreditNotesScreen::plain;
// The two settings are opposite on purpose. A page that went by the invoices' setting would take
// credit notes as sent by the server and offer no ERP button.
const CompanyFlags erp =
    CreditNotesScreen::erpWith({{"creditNoteAutoSync", false}, {"invoiceAutoSync", true}});
const CompanyFlags billing = CreditNotesScreen::billing;

CreditNotesScreen::CreditNotesScreen(FakeServer &server)
    : CreditNotesScreen(server, erp) {
}

using TableReading::action;
using TableReading::actionNames;
using TableReading::headers;
} // namespace

// QTest columns keep values of these types in QVariant, which needs them declared as metatypes.
// The macro must stand outside any namespace and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(SampleCreditNotes::Row)
Q_DECLARE_METATYPE(std::optional<bool>)

// The credit-notes page on the invoices' shared list table: its own columns,
// links and requests, the ERP sends that follow the company's credit-note
// setting, no send-all, and "Create CreditNote" behind the credit-note number.
class TestCreditNotesPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void routeValuesGoToTheSearchAndThePage() {
        CreditNotesScreen screen(_server);
        CreditNotesPage *page = screen.open(
            "/home/creditnotes?page=2&orderBy=CreditNote.Total&orderType=desc&query=ana");
        QVERIFY(page);
        // The route's values reach the request unchanged and in the same order, followed by the
        // company's flags. Comparing with a list of one also shows that opening the page searches
        // just once.
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=2&orderBy=CreditNote.Total&orderType=desc&query=ana" + flags});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("ana"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Credit notes"));
        CustomDataTable *table = page->list()->table();
        QCOMPARE(headers(table), (QStringList{"Credit Note Number", "Client name", "Client ID",
                                              "Date", "Total", "State", "Actions"}));
        QCOMPARE(TableReading::column(table, 0),
                 (QStringList{"001-003-000031", "001-003-000032", "001-003-000033"}));
        QCOMPARE(TableReading::column(table, 3).first(), QStringLiteral("06/03/2025"));
    }

    void totalsAreRoundedOnceToCents() {
        CreditNotesScreen screen(_server);
        QList<SampleCreditNotes::Row> rows = SampleCreditNotes::described();
        // 0.1249 shows double rounding: through three decimals it becomes 0.125 and then 0.13,
        // while rounding once gives 0.12. 3.7375 would be 3.73 if cut off, and 0.005 has to round
        // up to 0.01 and not vanish.
        rows[0].total = 0.1249;
        rows[1].total = 3.7375;
        rows[2].total = 0.005;
        screen.answer(rows);
        CreditNotesPage *page = screen.open();
        QCOMPARE(TableReading::column(page->list()->table(), 4),
                 (QStringList{"$ 0.12", "$ 3.74", "$ 0.01"}));
    }

    void rowActionsFollowStateModeAndGrants_data() {
        QTest::addColumn<SampleCreditNotes::Row>("row");
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QStringList>("actions");
        const QStringList all = allGrants();
        const QStringList listOnly{"/home/creditnotes"};
        using R = SampleCreditNotes::Row;
        // Fields left out keep the Row type's defaults, so each sample differs from this one just
        // in what it names.
        const R completed{.id = 31, .number = "1"};
        const R invalidated{.id = 31, .number = "1", .state = "Invalidated"};
        const R created{.id = 31, .number = "1", .state = "Created"};
        const R sent{.id = 31, .number = "1", .sendToSRI = true};
        // The report is present but empty. The ERP row below still expects the error button, so
        // presence decides and not the text.
        const R refused{.id = 31, .number = "1", .errorErp = QString()};
        QTest::newRow("plain, completed")
            << completed << plain << all << QStringList{"invalidateButton"};
        QTest::newRow("plain, not granted") << completed << plain << listOnly << QStringList{};
        QTest::newRow("plain, invalidated") << invalidated << plain << all << QStringList{};
        CompanyFlags noAddress = erp;
        // Flags are laid over the stored company: an empty address is none.
        noAddress["wsip"] = QString();
        QTest::newRow("ERP without an address")
            << created << noAddress << all << QStringList{"invalidateButton"};
        QTest::newRow("ERP, completed")
            << completed << erp << all << QStringList{"invalidateButton"};
        // The invoices' setting does not decide for credit notes.
        QTest::newRow("ERP, created")
            << created << erp << all << QStringList{"invalidateButton", "sendErpButton"};
        // The reverse of `erp`: credit notes are sent by the server and invoices are not. The send
        // button has to go, which shows that the credit notes' own setting decides.
        CompanyFlags autoSync = erp;
        autoSync["creditNoteAutoSync"] = true;
        autoSync["invoiceAutoSync"] = false;
        QTest::newRow("ERP sent by the server")
            << created << autoSync << all << QStringList{"invalidateButton"};
        QTest::newRow("ERP, empty report")
            << refused << erp << all << QStringList{"invalidateButton", "errorButton"};
        QTest::newRow("billing, completed")
            << completed << billing << all << QStringList{"invalidateButton", "sendSriButton"};
        // Once sent to the SRI, a credit note offers nothing, not even invalidation, although the
        // user holds all the grants.
        QTest::newRow("billing, sent") << sent << billing << all << QStringList{};
        QTest::newRow("billing, invalidated") << invalidated << billing << all << QStringList{};
    }
    void rowActionsFollowStateModeAndGrants() {
        QFETCH(SampleCreditNotes::Row, row);
        QFETCH(CompanyFlags, company);
        QFETCH(QStringList, grants);
        QFETCH(QStringList, actions);
        CreditNotesScreen screen(_server, company, grants);
        // Replaces the sample rows with the one under test, so it is row 0 in the table.
        screen.answer({row});
        CreditNotesPage *page = screen.open();
        QVERIFY(page);
        QCOMPARE(actionNames(page->list()->table(), 0), actions);
    }

    // The server's one send-all goes to the ERP: the bar offers none, even
    // where the company bills electronically and sends by hand.
    void noSendAllButton() {
        CreditNotesScreen screen(_server, billing);
        CreditNotesPage *page = screen.open();
        // Checked first so that the missing send-all button can't be explained by a bar without
        // buttons.
        QVERIFY(page->searchBar()->createButton());
        QCOMPARE(page->findChild<QToolButton *>("sendAllButton"), nullptr);
    }

    void sendsReportAndReload_data() {
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::newRow("to the ERP") << erp << "sendErpButton"
                                    << "/creditnotes/send/33";
        QTest::newRow("to the SRI") << billing << "sendSriButton"
                                    << "/creditnotes/SendSRI/33";
    }
    void sendsReportAndReload() {
        QFETCH(CompanyFlags, company);
        QFETCH(QString, button);
        QFETCH(QString, path);
        CreditNotesScreen screen(_server, company);
        QList<SampleCreditNotes::Row> rows = SampleCreditNotes::described();
        // The third row is credit note 33, the id in both paths. Its state has to suit the button:
        // the ERP send is offered for "Created", the SRI send for "Completed".
        rows[2].state = company == erp ? "Created" : "Completed";
        screen.answer(rows);
        CreditNotesPage *page = screen.open("/home/creditnotes?page=3&query=ana");
        // Drops the search made by opening the page, leaving only what the send itself causes.
        screen.takeSearches();
        screen.checkWriteReloads(action(page->list()->table(), 2, button), path,
                                 "Credit note sent successfully", "{}");
    }

    void invalidateAsksFirstAndReportsTheOutcome_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("bar");
        QTest::newRow("done") << 200 << "Credit note invalidated successfully";
        QTest::newRow("refused") << 406 << "Error invalidating credit note";
    }
    void invalidateAsksFirstAndReportsTheOutcome() {
        QFETCH(int, status);
        QFETCH(QString, bar);
        CreditNotesScreen screen(_server);
        CreditNotesPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/creditnotes/cancel"),
                   FakeAnswer::json(status, "{}"));
        // The first row is credit note 31, so the question must name its number and client. The
        // final true accepts the question, and the request follows.
        screen.answerQuestion<InvalidateDocumentView>(
            action(page->list()->table(), 0, "invalidateButton"),
            {"Invalidate Credit Note",
             "Do you want to invalidate the document 001-003-000031 - Cliente 31?"},
            true);
        QTRY_VERIFY(screen.bars().contains(bar));
        // The reload can come after the bar appears, so the screen has to settle before the
        // searches are counted.
        screen.settle();
        QCOMPARE(screen.posted("/creditnotes/cancel"), QByteArray(R"({"id":31})"));
        // Success reloads the list once. A refusal with 406 changes nothing on the server, so no
        // new search is expected.
        QCOMPARE(int(screen.takeSearches().size()), status == 200 ? 1 : 0);
    }

    void erpReportOpensItsDialog() {
        CreditNotesScreen screen(_server, erp);
        CreditNotesPage *page = screen.open();
        // Of the sample rows, the third is the one with an ERP report, so its error button is the
        // one pressed.
        QTest::mouseClick(action(page->list()->table(), 2, "errorButton"), Qt::LeftButton);
        QTRY_VERIFY(CreditNotesScreen::dialogView<orders::ShowErrorERP>());
        auto *shown = CreditNotesScreen::dialogView<orders::ShowErrorERP>();
        QCOMPARE(shown->text()->text(), QStringLiteral("Sin conexión"));
    }

    // The gate reads the user in memory and the credit-note number in the vault.
    void createCreditNoteGate_data() {
        // Three states: open (false), closed (true) and unknown (no value). Unknown is refused
        // with its own message and is not treated as open.
        QTest::addColumn<std::optional<bool>>("cashboxClosed");
        QTest::addColumn<bool>("cashboxValidation");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("bar"); // empty: the new-credit-note page
        QTest::newRow("open") << std::optional(false) << false << QVariant("001-003-7") << "";
        QTest::newRow("open, no number")
            << std::optional(false) << false << QVariant() << i18n("CreditNoteNumber_not_found");
        // An empty number is refused just like a missing one, with the same message.
        QTest::newRow("open, empty number")
            << std::optional(false) << false << QVariant("") << i18n("CreditNoteNumber_not_found");
        QTest::newRow("closed") << std::optional(true) << false << QVariant("001-003-7")
                                << i18n("Cashbox Closed");
        // With cashboxValidation true the closed cash box no longer matters, so the create page
        // opens.
        QTest::newRow("closed, no cash box asked")
            << std::optional(true) << true << QVariant("001-003-7") << "";
        QTest::newRow("unknown") << std::optional<bool>() << false << QVariant("001-003-7")
                                 << i18n("Open cashbox first");
    }
    void createCreditNoteGate() {
        QFETCH(std::optional<bool>, cashboxClosed);
        QFETCH(bool, cashboxValidation);
        QFETCH(QVariant, number);
        QFETCH(QString, bar);
        CreditNotesScreen screen(_server);
        CreditNotesPage *page = screen.open();
        // An invoice number does not stand in for the credit note's.
        screen.setCreateGate("creditNoteNumber", number, cashboxClosed, cashboxValidation,
                             {{"invoiceNumber", "001-002-7"}});
        // An empty `bar` means the create page is expected; otherwise the press must end in that
        // message.
        screen.checkCreate(page->searchBar()->createButton(), bar, "/home/creditnotes/create");
    }

    void rowTapOpensTheCreditNote() {
        CreditNotesScreen screen(_server);
        CreditNotesPage *page = screen.open();
        // Rows count from 0, so row 1 is the second sample and opens credit note 32.
        TableReading::tapRow(page->list()->table(), 1);
        QTRY_COMPARE(screen.router()->location(),
                     QStringLiteral("/home/creditnotes/view?creditNoteId=32"));
    }
};

QTEST_MAIN(TestCreditNotesPage)
#include "tst_credit_notes_page.moc"
