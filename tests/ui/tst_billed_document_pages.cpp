/*
 * Runs one set of list-page checks over both invoices and credit notes, with a few cases for
 * invoices alone. The structs Invoices and CreditNotes hold the types and data in which the two
 * differ; a data row names its kind as text, and forKind() turns the text back into a type for a
 * generic lambda. The lambda builds a BilledScreen, which sets the server's answer, and opens the
 * page by its route; the test then reads the table, clicks, and compares the searches and writes
 * that reached the server. One server serves the whole run, and takeSearches() clears earlier
 * searches before the ones under test.
 */
#include "document_list_screen.h"
#include "sample_clients.h"
#include "sample_credit_notes.h"
#include "sample_invoices.h"
#include "table_reading.h"

#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "platform/localization/localization.h"
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/documents/billed_documents_search_bar.h"
#include "ui/invoices/invalidate_document_view.h"
#include "ui/invoices/invoices_page.h"
#include "ui/invoices/invoices_table.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/custom_datacell_with_status.h"
#include "ui/shared/tables/sort_icon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
using Row = SampleInvoices::Row;
using CompanyFlags = QVariantMap;

// What differs between the invoices' list page and the credit notes': data.
struct Invoices {
    using Page = InvoicesPage;
    using Holder = InvoicesBloc;
    using Screen = DocumentListScreen<Page, Holder>;
    // Goes into the "kind" column of the data rows and is compared in forKind(), so the two kinds
    // must have different names.
    static inline const QString name = QStringLiteral("invoices");
    static inline const QString searchPath = QStringLiteral("/invoices");
    // The rows that are "not granted" replace this list with the page's route alone: the page
    // still opens, but its invalidate button is gone.
    static QStringList allGrants() {
        return {"/home/invoices", "/home/invoices/create", "/home/invoices/view",
                "Action/invoices/cancel"};
    }
    // 17 completed, 18 invalidated, 19 completed with an ERP report.
    static QList<Row> described() {
        // Fields left out keep the defaults of Row, among them the state, which then reads
        // "Completed". Tests go by position: row 0 is the one invalidated, row 1 the one tapped
        // and row 2 the one whose ERP report is opened.
        return {{.id = 17, .number = "001-002-000017"},
                {.id = 18, .number = "001-002-000018", .state = "Invalidated"},
                {.id = 19, .number = "001-002-000019", .errorErp = QStringLiteral("Sin conexión")}};
    }
    // Each short row becomes a full invoice model first; the models and the metadata then make up
    // the body of one search answer.
    static QByteArray page(const QList<Row> &rows) {
        QList<InvoiceModel> models;
        for (const Row &row : rows)
            models << SampleInvoices::row(row);
        return SampleInvoices::page(models, SampleClients::metadata(1, 1));
    }
    // A company with an ERP that is sent invoices by hand.
    static CompanyFlags erp() { return Screen::erpWith({{"invoiceAutoSync", false}}); }
};

// Has the same member names as Invoices, because BilledScreen and the lambdas reach them through
// `Kind`. A member that shared code uses has to exist in both. The row type is shared as well.
struct CreditNotes {
    using Page = CreditNotesPage;
    using Holder = CreditNotesBloc;
    using Screen = DocumentListScreen<Page, Holder>;
    static inline const QString name = QStringLiteral("credit notes");
    static inline const QString searchPath = QStringLiteral("/creditnotes");
    static QStringList allGrants() {
        return {"/home/creditnotes", "/home/creditnotes/create", "/home/creditnotes/view",
                "Action/creditnotes/cancel"};
    }
    // 31 completed, 32 invalidated, 33 completed with an ERP report.
    static QList<Row> described() { return SampleCreditNotes::described(); }
    static QByteArray page(const QList<Row> &rows) {
        return SampleCreditNotes::page(rows, SampleClients::metadata(1, 1));
    }
    // A company with an ERP that is sent credit notes by hand (its invoices
    // by the server: that setting does not decide for credit notes).
    static CompanyFlags erp() {
        // The two settings have opposite values on purpose: a page that went by the invoices'
        // setting would not offer to send a created credit note to the ERP, and the row actions
        // test would notice.
        return Screen::erpWith({{"creditNoteAutoSync", false}, {"invoiceAutoSync", true}});
    }
};

// A kind's list page as a signed-in user sees it, the company's record
// holding `company` and the server answering the search with the sample rows.
template <typename Kind> class BilledScreen : public Kind::Screen {
public:
    BilledScreen(FakeServer &server, const CompanyFlags &company,
                 const QStringList &grants = Kind::allGrants())
        : Kind::Screen(server, Kind::searchPath, company, grants) {
        // The sample rows are the answer from the start. A test that needs other rows calls
        // answer() after building the screen and before open(), as the search runs when the page
        // opens.
        answer(Kind::described());
        this->showWindow();
    }
    // With no company given, the screen gets the kind's own ERP company and, through the default
    // argument, all the grants of the kind.
    explicit BilledScreen(FakeServer &server)
        : BilledScreen(server, Kind::erp()) {}

    // The base class depends on `Kind`, so its members are not found by plain name lookup;
    // `this->` is needed to reach them.
    void answer(const QList<Row> &rows) { this->answerPage(Kind::page(rows)); }
};

// `flags` is the tail that a search carries after the values under test, so expected queries are
// written as query + flags. It is taken from the invoices' screen, like the two companies below,
// but serves both kinds.
const QString flags = Invoices::Screen::flags;
const CompanyFlags plain = Invoices::Screen::plain;
const CompanyFlags billing = Invoices::Screen::billing;

// Runs `test` with the kind the row's "kind" column names.
template <typename Test> void forKind(Test test) {
    // Reads the current data row, so the calling test needs a "kind" column. The argument handed
    // to `test` is an empty object that carries only its type, and both branches are compiled, so
    // a test body must compile for either kind. A failing QVERIFY inside the lambda returns from
    // the lambda and not from the test, which is why the tests call forKind() as their last
    // statement.
    QFETCH(QString, kind);
    if (kind == Invoices::name)
        test(Invoices{});
    else
        test(CreditNotes{});
}

// A row of each kind, named "<kind>: <case>".
template <typename Kind> QTestData &kindRow(const char *name) {
    // Puts the kind in as the first value, so "kind" must be the first column added; the caller
    // streams the remaining columns in order. For invoices and the case "billing" the row is named
    // "invoices: billing".
    return QTest::addRow("%s: %s", qPrintable(Kind::name), name) << Kind::name;
}

// A row of each kind, nothing else to say.
void addKinds() {
    QTest::addColumn<QString>("kind");
    kindRow<Invoices>("the sample rows");
    kindRow<CreditNotes>("the sample rows");
}

using TableReading::action;
using TableReading::actionNames;
using TableReading::headers;
} // namespace

// Both types are used as columns in the data below, which Qt Test stores by meta-type. Credit
// notes share the invoices' row type, so one declaration covers the two kinds.
Q_DECLARE_METATYPE(SampleInvoices::Row)
Q_DECLARE_METATYPE(std::optional<bool>)

// The list pages of the billed kinds, invoices and credit notes, one page on
// the shared list table over the kind's data: the list reached through its
// route, the actions a row offers by operating mode and grants, the sends and
// the ERP's report, the invalidate confirmation, "Create" behind its gate;
// the invoices' SRI status besides.
class TestBilledDocumentPages : public QObject {
    Q_OBJECT
private:
    // Lives through all the tests, while each BilledScreen sets its own search answer on it when
    // it is built.
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        // Checked in initTestCase(), where a failure keeps the other tests from running without a
        // server. The expected texts are written in English, hence the language set next.
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void routeValuesGoToTheSearchAndThePage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("date");
        kindRow<Invoices>("the sample rows")
            << "Invoice.Total"
            << "Invoices" << QStringList{"Invoice number", "Client name", "Client ID", "Date",
                                         "Total",          "State",       "Actions"}
            << QStringList{"001-002-000017", "001-002-000018", "001-002-000019"} << "05/03/2025";
        kindRow<CreditNotes>("the sample rows")
            << "CreditNote.Total"
            << "Credit notes" << QStringList{"Credit Note Number",
                                             "Client name",
                                             "Client ID",
                                             "Date",
                                             "Total",
                                             "State",
                                             "Actions"}
            << QStringList{"001-003-000031", "001-003-000032", "001-003-000033"} << "06/03/2025";
    }
    void routeValuesGoToTheSearchAndThePage() {
        QFETCH(QString, sortKey);
        QFETCH(QString, placeholder);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, numbers);
        QFETCH(QString, date);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            const QString query = "page=2&orderBy=" + sortKey + "&orderType=desc&query=ana";
            auto *page = screen.open(Kind::Page::route + "?" + query);
            QVERIFY(page);
            // The route's page, sort and text have to reach the server unchanged. Comparing with a
            // list of one also fails if the page searches twice while opening.
            QCOMPARE(screen.takeSearches(), QStringList{query + flags});
            QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("ana"));
            QCOMPARE(page->searchBar()->field()->placeholderText(), placeholder);
            CustomDataTable *table = page->list()->table();
            // The fetched column `headers` hides the function of that name here, so the call has
            // to be qualified.
            QCOMPARE(TableReading::headers(table), headers);
            // Columns are read by position: 0 is the number, 3 the date and 5 the state. This
            // holds while the client ID column at position 2 is shown; without it, the state would
            // be at 4.
            QCOMPARE(TableReading::column(table, 0), numbers);
            QCOMPARE(TableReading::column(table, 3).first(), date);
            QCOMPARE(TableReading::column(table, 5),
                     (QStringList{"Completed", "Invalidated", "Completed"}));
        });
    }

    // One rounding, to cents: 0.1249 is never first made 0.125.
    void totalsAreRoundedOnceToCents_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<QStringList>("shown");
        // Rounded first to three places, 0.1249 would become 0.125 and then 0.13; in one step it
        // is 0.12. The second total also checks the thousands separator and the padding to two
        // decimals, and the third that half a cent goes up.
        kindRow<Invoices>("three totals") << QList<double>{0.1249, 1234.5, 0.005}
                                          << QStringList{"$ 0.12", "$ 1,234.50", "$ 0.01"};
        kindRow<CreditNotes>("three totals")
            << QList<double>{0.1249, 3.7375, 0.005} << QStringList{"$ 0.12", "$ 3.74", "$ 0.01"};
    }
    void totalsAreRoundedOnceToCents() {
        QFETCH(QList<double>, totals);
        QFETCH(QStringList, shown);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            QList<Row> rows = Kind::described();
            // Gives each sample row its own total, so `totals` needs as many values as described()
            // has rows, which is three.
            for (qsizetype i = 0; i < rows.size(); ++i)
                rows[i].total = totals.at(i);
            screen.answer(rows);
            auto *page = screen.open();
            // Position 4 is the total's column.
            QCOMPARE(TableReading::column(page->list()->table(), 4), shown);
        });
    }

    void narrowWindowHasNoClientIdColumn_data() { addKinds(); }
    void narrowWindowHasNoClientIdColumn() {
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            auto *page = screen.open();
            // Two widths one pixel apart fix the limit: at 1024 the column is gone, at 1025 it is
            // back. The checks are retried because the table follows the resize in later events.
            screen.window()->resize(1024, 768);
            QTRY_VERIFY(!headers(page->list()->table()).contains("Client ID"));
            screen.window()->resize(1025, 768);
            QTRY_VERIFY(headers(page->list()->table()).contains("Client ID"));
        });
    }

    // Pressing the total's sort three times: descending, ascending, none;
    // each time on page 1 with the search text kept.
    void sortCyclesThroughTheRoute_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sortKey");
        kindRow<Invoices>("the total") << "Invoice.Total";
        kindRow<CreditNotes>("the total") << "CreditNote.Total";
    }
    void sortCyclesThroughTheRoute() {
        QFETCH(QString, sortKey);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            // Opens on page 3, so that page=1 in the expected query shows that sorting goes back
            // to the first page.
            screen.open(Kind::Page::route + "?page=3&query=ana");
            // Each round is one press, and the expected direction depends on the presses before
            // it, so the order of this list matters. For invoices the last query is
            // "page=1&orderBy=Invoice.Total&orderType=&query=ana".
            for (const QString direction : {"desc", "asc", ""}) {
                // Drops the searches made by opening the page or by the previous press, so that
                // one press must leave exactly one search.
                screen.takeSearches();
                // The page and its sort icon are fetched again in each round, since the press
                // before changed the route. `template` is needed because content() is a member
                // template of a type that depends on `Kind`.
                auto *page = screen.template content<typename Kind::Page>();
                SortIcon *total = page->list()->table()->sortIcon(4);
                QVERIFY(total);
                QTest::mouseClick(total, Qt::LeftButton);
                screen.settle();
                // The last press leaves the sort column with no direction.
                const QString expected =
                    "page=1&orderBy=" + sortKey + "&orderType=" + direction + "&query=ana";
                QCOMPARE(screen.takeSearches(), QStringList{expected + flags});
            }
        });
    }

    void rowActionsFollowStateModeAndGrants_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Row>("row");
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QStringList>("actions");
        const Row completed{.id = 17, .number = "1"};
        const Row invalidated{.id = 17, .number = "1", .state = "Invalidated"};
        const Row created{.id = 17, .number = "1", .state = "Created"};
        const Row sent{.id = 17, .number = "1", .sendToSRI = true};
        // This report is set but empty, unlike that of the rows above, which have none. Under an
        // ERP it still brings the error button.
        const Row refused{.id = 17, .number = "1", .errorErp = QString()};
        const QStringList invalidate{"invalidateButton"};
        const QStringList none;
        // Adds one case for both kinds. The company is given twice because each kind has its own
        // setting for automatic sending; cases meant for a single kind call kindRow() directly.
        const auto addBoth = [&](const char *name, const Row &row, const CompanyFlags &invoices,
                                 const CompanyFlags &creditNotes, bool granted,
                                 const QStringList &actions) {
            kindRow<Invoices>(name) << row << invoices << granted << actions;
            kindRow<CreditNotes>(name) << row << creditNotes << granted << actions;
        };
        // Without an ERP or electronic billing, invalidating is what a row can offer. It takes the
        // grant and a document that is not yet invalidated, and these three cases change one thing
        // at a time.
        addBoth("plain, completed", completed, plain, plain, true, invalidate);
        addBoth("plain, not granted", completed, plain, plain, false, none);
        addBoth("plain, invalidated", invalidated, plain, plain, true, none);
        // With no ERP in use, a report on the row brings no error button.
        kindRow<Invoices>("plain, ERP report") << refused << plain << true << invalidate;
        addBoth("ERP, completed", completed, Invoices::erp(), CreditNotes::erp(), true, invalidate);
        // The state decides here: a created document can be sent to the ERP, while the completed
        // one in the case above cannot.
        addBoth("ERP, created", created, Invoices::erp(), CreditNotes::erp(), true,
                QStringList{"invalidateButton", "sendErpButton"});
        // The created row again, now with automatic sending switched on for the kind itself, which
        // takes the send button away. For credit notes the invoices' setting is switched off at
        // the same time, so their own must be the one that counts.
        CompanyFlags invoicesSynced = Invoices::erp();
        invoicesSynced["invoiceAutoSync"] = true;
        CompanyFlags notesSynced = CreditNotes::erp();
        notesSynced["creditNoteAutoSync"] = true;
        notesSynced["invoiceAutoSync"] = false;
        addBoth("ERP sent by the server", created, invoicesSynced, notesSynced, true, invalidate);
        // Flags are laid over the stored company: an empty address is none.
        CompanyFlags noAddress = CreditNotes::erp();
        noAddress["wsip"] = QString();
        kindRow<CreditNotes>("ERP without an address")
            << created << noAddress << true << invalidate;
        addBoth("ERP, empty report", refused, Invoices::erp(), CreditNotes::erp(), true,
                QStringList{"invalidateButton", "errorButton"});
        // Under electronic billing a completed document can be sent to SRI. Once sent, it can be
        // neither sent again nor invalidated; a created invoice can be invalidated but not sent
        // yet.
        addBoth("billing, completed", completed, billing, billing, true,
                QStringList{"invalidateButton", "sendSriButton"});
        addBoth("billing, sent", sent, billing, billing, true, none);
        kindRow<Invoices>("billing, created") << created << billing << true << invalidate;
        addBoth("billing, invalidated", invalidated, billing, billing, true, none);
        // The grant concerns invalidating: without it, sending to SRI is still offered.
        kindRow<Invoices>("billing, not granted")
            << completed << billing << false << QStringList{"sendSriButton"};
    }
    void rowActionsFollowStateModeAndGrants() {
        QFETCH(Row, row);
        QFETCH(CompanyFlags, company);
        QFETCH(bool, granted);
        QFETCH(QStringList, actions);
        forKind([&]<typename Kind>(Kind) {
            // A user without the grant keeps the page's route, since the page must still open for
            // its row to be read.
            const QStringList grants = granted ? Kind::allGrants() : QStringList{Kind::Page::route};
            BilledScreen<Kind> screen(_server, company, grants);
            screen.answer({row});
            auto *page = screen.open();
            QVERIFY(page);
            // Compares the order of the buttons as well as their names, with invalidating first.
            QCOMPARE(actionNames(page->list()->table(), 0), actions);
        });
    }

    // The first rule that matches decides the dot's colour and tooltip.
    void invoicesSriStatusDot_data() {
        QTest::addColumn<Row>("row");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("tooltip");
        // The state comes before the authorization: this row is marked as authorized, yet its dot
        // is fully transparent, with no tooltip. The first byte of a QRgb is the alpha, 0x00 here
        // and 0xFF in the other rows.
        QTest::newRow("not completed")
            << Row{.id = 1, .number = "1", .state = "Invalidated", .authorizedSRI = true}
            << QRgb(0x00000000) << "";
        // Sent, authorized and in error all at once: the authorization is looked at before the
        // other two.
        QTest::newRow("authorized") << Row{.id = 1,
                                           .number = "1",
                                           .sendToSRI = true,
                                           .authorizedSRI = true,
                                           .errorSRI = true}
                                    << QRgb(0xFF58D68D) << "Authorized";
        QTest::newRow("sent") << Row{.id = 1, .number = "1", .sendToSRI = true} << QRgb(0xFF5DADE2)
                              << "Sent To SRI";
        // Differs from the row before it by the error alone, so the error has to be looked at
        // before the plain "sent".
        QTest::newRow("sent with an error")
            << Row{.id = 1, .number = "1", .sendToSRI = true, .errorSRI = true} << QRgb(0xFFE74C3C)
            << "Error SRI";
        QTest::newRow("pending") << Row{.id = 1, .number = "1"} << QRgb(0xFFAAB7B8)
                                 << "Pending Send To SRI";
    }
    void invoicesSriStatusDot() {
        QFETCH(Row, row);
        QFETCH(QRgb, color);
        QFETCH(QString, tooltip);
        const InvoiceModel invoice = SampleInvoices::row(row);
        // The rule is asked directly first; then a page is opened on the same row, which shows
        // that the table passes colour and tooltip on to its cell.
        QCOMPARE(invoices::InvoicesTable::colorStatus(invoice).rgba(), color);
        QCOMPARE(invoices::InvoicesTable::tooltipStatus(invoice), i18n(tooltip));
        BilledScreen<Invoices> screen(_server, billing);
        screen.answer({row});
        InvoicesPage *page = screen.open();
        // The answer has a single row, so the cell found is the one for `row`.
        auto *cell = page->list()->table()->findChild<CustomDatacellWithStatus *>();
        QVERIFY(cell);
        QCOMPARE(cell->text(), QStringLiteral("1"));
        QCOMPARE(cell->color().rgba(), color);
        QCOMPARE(cell->dot()->toolTip(), i18n(tooltip));
    }

    // Under an ERP the number's column does not use the cell with a status at all, so there is no
    // such widget to find.
    void invoicesOnlyElectronicBillingShowsTheDot() {
        BilledScreen<Invoices> screen(_server, Invoices::erp());
        InvoicesPage *page = screen.open();
        QVERIFY(!page->list()->table()->findChild<CustomDatacellWithStatus *>());
    }

    // Invoices are sent to SRI all at once where the company bills
    // electronically and sends by hand; the server's one send-all of credit
    // notes goes to the ERP, so their bar offers none.
    void sendAllFollowsTheKindAndTheCompany_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<bool>("offered");
        kindRow<Invoices>("billing") << billing << true;
        // The billing company with one setting changed: when sending is automatic, the button for
        // sending by hand goes.
        CompanyFlags autoSync = billing;
        autoSync["facturacionElectronicaEcuadorAutoSync"] = true;
        kindRow<Invoices>("billing sent by the server") << autoSync << false;
        kindRow<Invoices>("ERP") << Invoices::erp() << false;
        kindRow<Invoices>("plain") << plain << false;
        kindRow<CreditNotes>("billing") << billing << false;
    }
    void sendAllFollowsTheKindAndTheCompany() {
        QFETCH(CompanyFlags, company);
        QFETCH(bool, offered);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server, company);
            auto *page = screen.open();
            // Shows that the bar has been built, so a send-all button that is absent below is not
            // just the sign of an absent bar.
            QVERIFY(page->searchBar()->createButton());
            QCOMPARE(page->searchBar()->sendAllButton() != nullptr, offered);
            // The line above asks the bar's accessor; this one looks through the whole page by
            // object name. Together they notice a button that stays on the page although the
            // accessor gives null.
            QCOMPARE(page->template findChild<QToolButton *>("sendAllButton") != nullptr, offered);
        });
    }

    // A write shows its message, then the list's page 1 of everything.
    void sendsReportAndReload_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<int>("row"); // -1: the search bar's
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("answer");
        // Writes for invoices are answered with an empty body and those for credit notes with a
        // JSON object, so both have to count as success.
        kindRow<Invoices>("all to SRI") << billing << -1 << ""
                                        << "sendAllButton"
                                        << "/invoices/SendAllFacturacionSRI"
                                        << "Invoices sent successfully" << QByteArray();
        kindRow<Invoices>("one to SRI") << billing << 0 << "Completed"
                                        << "sendSriButton"
                                        << "/invoices/SendSRI/17"
                                        << "Invoice sent successfully" << QByteArray();
        kindRow<Invoices>("one to the ERP") << Invoices::erp() << 0 << "Created"
                                            << "sendErpButton"
                                            << "/invoices/send/17"
                                            << "Invoice sent successfully" << QByteArray();
        // Row 2 of the sample credit notes has the id 33, which is what the path ends in; row 0 of
        // the invoices has 17.
        kindRow<CreditNotes>("to the ERP") << CreditNotes::erp() << 2 << "Created"
                                           << "sendErpButton"
                                           << "/creditnotes/send/33"
                                           << "Credit note sent successfully" << QByteArray("{}");
        kindRow<CreditNotes>("to the SRI") << billing << 2 << "Completed"
                                           << "sendSriButton"
                                           << "/creditnotes/SendSRI/33"
                                           << "Credit note sent successfully" << QByteArray("{}");
    }
    void sendsReportAndReload() {
        QFETCH(CompanyFlags, company);
        QFETCH(int, row);
        QFETCH(QString, state);
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(QString, message);
        QFETCH(QByteArray, answer);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server, company);
            QList<Row> rows = Kind::described();
            // Puts the row into the state in which its button is offered: "Created" for the ERP,
            // "Completed" for SRI. For -1 the rows stay as they are, and the row's state column is
            // not used.
            if (row >= 0)
                rows[row].state = state;
            screen.answer(rows);
            // Starts on page 2 with a search text, so the reload of page 1 without one differs
            // from the search the page opened with. That first search is then dropped, so as not
            // to be taken for the reload.
            auto *page = screen.open(Kind::Page::route + "?page=2&query=ana");
            screen.takeSearches();
            // The button is looked up once the page is open: in the search bar for a negative row,
            // otherwise by name among the actions of that row.
            screen.checkWriteReloads(row < 0 ? page->searchBar()->sendAllButton()
                                             : action(page->list()->table(), row, button),
                                     path, message, answer);
        });
    }

    void invalidateAsksFirstAndReportsTheOutcome_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("posted");
        const QString invoice =
            "Do you want to invalidate the document 001-002-000017 - Cliente 17?";
        const QString note = "Do you want to invalidate the document 001-003-000031 - Cliente 31?";
        kindRow<Invoices>("done") << 200 << "Invoice invalidated successfully"
                                  << "Invalidate Invoice" << invoice << "Invalidate"
                                  << R"({"id":17})";
        // The same 406 is reported differently by kind: an invoice gets the related document
        // message with its own number, a credit note the general error.
        kindRow<Invoices>("related document")
            << 406 << i18n("Related Document") + QStringLiteral(" 001-002-000017")
            << "Invalidate Invoice" << invoice << "Invalidate"
            << R"({"id":17})";
        kindRow<CreditNotes>("done") << 200 << "Credit note invalidated successfully"
                                     << "Invalidate Credit Note" << note << ""
                                     << R"({"id":31})";
        kindRow<CreditNotes>("refused") << 406 << "Error invalidating credit note"
                                        << "Invalidate Credit Note" << note << ""
                                        << R"({"id":31})";
    }
    void invalidateAsksFirstAndReportsTheOutcome() {
        QFETCH(int, status);
        QFETCH(QString, bar);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, confirm);
        QFETCH(QString, posted);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            auto *page = screen.open();
            screen.takeSearches();
            const QString cancel = Kind::searchPath + QStringLiteral("/cancel");
            // Set before the first click, so that the write finds the status under test.
            _server.on("POST", ServerSession::api(cancel), FakeAnswer::json(status, "{}"));
            // The question is put twice, declined first and confirmed second, so declining has to
            // leave the row's button in working order.
            for (const bool confirming : {false, true}) {
                screen.template answerQuestion<InvalidateDocumentView>(
                    action(page->list()->table(), 0, "invalidateButton"),
                    {title, question, confirm}, confirming);
            }
            // The message may come before the list has reloaded, so the screen is left to settle
            // before requests are counted.
            QTRY_VERIFY(screen.bars().contains(bar));
            screen.settle();
            QCOMPARE(screen.posted(cancel), posted.toUtf8());
            // A success searches the list once more; after a 406 nothing has changed and no search
            // follows. The count works because the opening search was taken out before the first
            // click.
            QCOMPARE(int(screen.takeSearches().size()), status == 200 ? 1 : 0);
        });
    }

    void erpReportOpensItsDialog_data() { addKinds(); }
    void erpReportOpensItsDialog() {
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server, Kind::erp());
            auto *page = screen.open();
            // Row 2 is the sample with an ERP report in both kinds. The dialog must show the
            // report's text as the server gave it, and accepting must close it.
            QTest::mouseClick(action(page->list()->table(), 2, "errorButton"), Qt::LeftButton);
            QTRY_VERIFY(screen.template dialogView<orders::ShowErrorERP>());
            auto *shown = screen.template dialogView<orders::ShowErrorERP>();
            QCOMPARE(shown->text()->text(), QStringLiteral("Sin conexión"));
            QTest::mouseClick(shown->acceptButton(), Qt::LeftButton);
            QTRY_VERIFY(!screen.dialog());
        });
    }

    // The gate reads the user in memory and the document's number in the
    // vault; an invoice number does not stand in for a credit note's.
    void createGate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<bool>>("cashboxClosed");
        QTest::addColumn<bool>("cashboxValidation");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("bar"); // empty: the new document's page
        const std::optional<bool> open(false);
        const std::optional<bool> closed(true);
        // An optional left unset is a third case beside open and closed: the cash box's state is
        // not known. It is refused with a message of its own and not taken as open.
        const std::optional<bool> unknown;
        kindRow<Invoices>("open") << open << false << QVariant("001-002-7") << "";
        kindRow<Invoices>("open, no number")
            << open << false << QVariant() << i18n("InvoiceNumber_not_found");
        kindRow<Invoices>("closed")
            << closed << false << QVariant("001-002-7") << i18n("Cashbox Closed");
        kindRow<Invoices>("unknown")
            << unknown << false << QVariant("001-002-7") << i18n("Open cashbox first");
        kindRow<CreditNotes>("open") << open << false << QVariant("001-003-7") << "";
        kindRow<CreditNotes>("open, no number")
            << open << false << QVariant() << i18n("CreditNoteNumber_not_found");
        // An empty number in the vault is refused in the same way as an absent one.
        kindRow<CreditNotes>("open, empty number")
            << open << false << QVariant("") << i18n("CreditNoteNumber_not_found");
        kindRow<CreditNotes>("closed")
            << closed << false << QVariant("001-003-7") << i18n("Cashbox Closed");
        // With cashboxValidation set to true, a closed cash box does not hold the credit note
        // back; the case above differs in this flag alone and is refused.
        kindRow<CreditNotes>("closed, no cash box asked")
            << closed << true << QVariant("001-003-7") << "";
        kindRow<CreditNotes>("unknown")
            << unknown << false << QVariant("001-003-7") << i18n("Open cashbox first");
    }
    void createGate() {
        QFETCH(QString, kind);
        QFETCH(std::optional<bool>, cashboxClosed);
        QFETCH(bool, cashboxValidation);
        QFETCH(QVariant, number);
        QFETCH(QString, bar);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            auto *page = screen.open();
            // Credit notes get an invoice number in the vault besides their own. In the rows
            // without a credit note number, a gate that read the invoices' key would open the page
            // instead of showing the message.
            if (kind == Invoices::name)
                screen.setCreateGate("invoiceNumber", number, cashboxClosed, cashboxValidation);
            else
                screen.setCreateGate("creditNoteNumber", number, cashboxClosed, cashboxValidation,
                                     {{"invoiceNumber", "001-002-7"}});
            screen.checkCreate(page->searchBar()->createButton(), bar,
                               Kind::Page::route + QStringLiteral("/create"));
        });
    }

    void rowTapOpensTheDocument_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("location");
        // The second sample row is an invalidated document, which still opens. The id comes from
        // the row, 18 or 32, and the name of the parameter depends on the kind.
        kindRow<Invoices>("the second row") << "/home/invoices/view?invoiceId=18";
        kindRow<CreditNotes>("the second row") << "/home/creditnotes/view?creditNoteId=32";
    }
    void rowTapOpensTheDocument() {
        QFETCH(QString, location);
        forKind([&]<typename Kind>(Kind) {
            BilledScreen<Kind> screen(_server);
            auto *page = screen.open();
            TableReading::tapRow(page->list()->table(), 1);
            QTRY_COMPARE(screen.router()->location(), location);
        });
    }
};

QTEST_MAIN(TestBilledDocumentPages)
#include "tst_billed_document_pages.moc"
