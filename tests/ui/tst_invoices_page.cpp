/*
 * Runs the invoices page in a shown window against a fake server and checks what it displays and
 * which requests it sends. One server, started before the first test, is shared by the tests,
 * while each test builds its own screen with a company mode and a set of grants. The usual path is
 * to register the rows, open a route, then read the table or press a button and compare the
 * searches and posts that reached the server. Rows have to be registered before the page opens,
 * and earlier searches are drained with takeSearches before an action whose own search is to be
 * counted.
 */
#include "document_list_screen.h"
#include "sample_clients.h"
#include "sample_invoices.h"
#include "sample_records.h"
#include "table_reading.h"

#include "domain/invoices/invoices_bloc.h"
#include "platform/localization/localization.h"
#include "ui/documents/billed_documents_search_bar.h"
#include "ui/invoices/invalidate_document_view.h"
#include "ui/invoices/invoices_page.h"
#include "ui/invoices/invoices_table.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/custom_datacell_with_status.h"
#include "ui/shared/tables/sort_icon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
QStringList allGrants() {
    return {"/home/invoices", "/home/invoices/create", "/home/invoices/view",
            "Action/invoices/cancel"};
}

// The invoices page as a signed-in user sees it, the company's record holding
// `company` and the server answering the invoice search with the sample rows.
class InvoicesScreen : public DocumentListScreen<InvoicesPage, InvoicesBloc> {
public:
    // The sample rows are registered before the window shows, so a search can't arrive ahead of
    // its answer. A test that needs other rows calls answer again before open, and the later rows
    // are the ones the page gets.
    InvoicesScreen(FakeServer &server, const CompanyFlags &company,
                   const QStringList &grants = allGrants())
        : DocumentListScreen(server, "/invoices", company, grants) {
        answer(SampleInvoices::rows());
        showWindow();
    }
    // Only declared here because its body needs erp, which is itself built from this class's
    // erpWith and so can't exist until the class is complete.
    explicit InvoicesScreen(FakeServer &server);

    void answer(const QList<InvoiceModel> &rows) {
        // The metadata stays the same however many rows are passed and whichever page the route
        // asks for, so it says nothing about the rows themselves.
        answerPage(SampleInvoices::page(rows, SampleClients::metadata(1, 1)));
    }
};

// The tail of each expected search: the route's own parameters come first, then this.
const QString flags = InvoicesScreen::flags;
using CompanyFlags = InvoicesScreen::CompanyFlags;
const CompanyFlags plain = InvoicesScreen::plain;
// With invoiceAutoSync off, sending is left to the user, which is what makes sendErpButton appear
// on a created invoice. This is also the mode of a screen built without a company.
const CompanyFlags erp = InvoicesScreen::erpWith({{"invoiceAutoSync", false}});
const CompanyFlags billing = InvoicesScreen::billing;

InvoicesScreen::InvoicesScreen(FakeServer &server)
    : InvoicesScreen(server, erp) {
}

using TableReading::action;
using TableReading::actionNames;
using TableReading::headers;
} // namespace

// Lets the test tables carry these types through addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(SampleInvoices::Row)
Q_DECLARE_METATYPE(std::optional<bool>)

// The invoices page: the list reached through its route, the table of each
// operating mode with the actions its rows offer, the SRI status, "Create
// Invoice" behind its gate, the invalidate confirmation, the sends and the
// ERP's report.
class TestInvoicesPage : public QObject {
    Q_OBJECT
private:
    // Building a screen registers the sample rows again, so a test doesn't depend on rows an
    // earlier one left here.
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without a server.
        QVERIFY(_server.start());
        // Headers, states and messages are compared with English literals below, so the language
        // is fixed before any page is built.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void routeValuesGoToTheSearchAndThePage() {
        InvoicesScreen screen(_server);
        InvoicesPage *page =
            screen.open("/home/invoices?page=2&orderBy=Invoice.Total&orderType=desc&query=ana");
        QVERIFY(page);
        // Comparing the whole list also proves that opening the route sends exactly one search.
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=2&orderBy=Invoice.Total&orderType=desc&query=ana" + flags});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("ana"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Invoices"));
        CustomDataTable *table = page->list()->table();
        QCOMPARE(headers(table), (QStringList{"Invoice number", "Client name", "Client ID", "Date",
                                              "Total", "State", "Actions"}));
        QCOMPARE(TableReading::column(table, 0),
                 (QStringList{"001-002-000017", "001-002-000018", "001-002-000019"}));
        // Index 3 is the date only while the Client ID column is shown; without that column it
        // would be the total.
        QCOMPARE(TableReading::column(table, 3).first(), QStringLiteral("05/03/2025"));
        QCOMPARE(TableReading::column(table, 5),
                 (QStringList{"Completed", "Invalidated", "Completed"}));
    }

    // One rounding, to cents: 0.1249 is never first made 0.125.
    void totalsAreRoundedOnceToCents() {
        InvoicesScreen screen(_server);
        QList<InvoiceModel> rows = SampleInvoices::rows();
        // Rounding first to three decimals would give 0.125 and then $ 0.13; a single rounding to
        // cents gives $ 0.12.
        rows[0].header.total = 0.1249;
        rows[1].header.total = 1234.5;
        // The nearest double to 0.005 lies slightly above it, so it rounds up to $ 0.01.
        rows[2].header.total = 0.005;
        screen.answer(rows);
        InvoicesPage *page = screen.open();
        QCOMPARE(TableReading::column(page->list()->table(), 4),
                 (QStringList{"$ 0.12", "$ 1,234.50", "$ 0.01"}));
    }

    void narrowWindowHasNoClientIdColumn() {
        InvoicesScreen screen(_server);
        InvoicesPage *page = screen.open();
        // 1024 is the widest window without the column and 1025 the narrowest with it, so the two
        // sizes pin the boundary. The checks retry because the table follows the resize through
        // the event loop.
        screen.window()->resize(1024, 768);
        QTRY_VERIFY(!headers(page->list()->table()).contains("Client ID"));
        screen.window()->resize(1025, 768);
        QTRY_VERIFY(headers(page->list()->table()).contains("Client ID"));
    }

    // Pressing one column's sort three times: descending, ascending, none;
    // each time on page 1 with the search text kept.
    void sortCyclesThroughTheRoute() {
        InvoicesScreen screen(_server);
        screen.open("/home/invoices?page=3&query=ana");
        for (const QString direction : {"desc", "asc", ""}) {
            // Drops the search of the opening or of the previous press, so the comparison below
            // sees only the one this press causes.
            screen.takeSearches();
            // Looked up again in each round, because a press changes the route and a pointer from
            // before it need not be the page now on screen.
            auto *page = screen.content<InvoicesPage>();
            SortIcon *total = page->list()->table()->sortIcon(4);
            QVERIFY(total);
            QTest::mouseClick(total, Qt::LeftButton);
            screen.settle();
            // The last press leaves the sort column with no direction.
            const QString expected =
                "page=1&orderBy=Invoice.Total&orderType=" + direction + "&query=ana";
            QCOMPARE(screen.takeSearches(), QStringList{expected + flags});
        }
    }

    void rowActionsFollowStateModeAndGrants_data() {
        QTest::addColumn<SampleInvoices::Row>("row");
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QStringList>("actions");
        const QStringList all = allGrants();
        const QStringList listOnly{"/home/invoices"};
        using R = SampleInvoices::Row;
        // Fields left out keep Row's defaults, which the cases here treat as a completed invoice
        // that has not been sent.
        const R completed{.id = 17, .number = "1"};
        const R invalidated{.id = 17, .number = "1", .state = "Invalidated"};
        const R created{.id = 17, .number = "1", .state = "Created"};
        const R sent{.id = 17, .number = "1", .sendToSRI = true};
        // The report is present but has no text. Under the ERP this still brings errorButton,
        // while the completed row, which sets no report, gets none: presence counts, not content.
        const R refused{.id = 17, .number = "1", .errorErp = QString()};
        QTest::newRow("plain, completed")
            << completed << plain << all << QStringList{"invalidateButton"};
        // Same row and company as the case above; dropping the grants beyond the list is what
        // removes invalidateButton.
        QTest::newRow("plain, not granted") << completed << plain << listOnly << QStringList{};
        QTest::newRow("plain, invalidated") << invalidated << plain << all << QStringList{};
        QTest::newRow("plain, ERP report")
            << refused << plain << all << QStringList{"invalidateButton"};
        QTest::newRow("ERP, completed")
            << completed << erp << all << QStringList{"invalidateButton"};
        QTest::newRow("ERP, created")
            << created << erp << all << QStringList{"invalidateButton", "sendErpButton"};
        // Same created row as the case above, but with automatic sending on, sendErpButton goes
        // away and only invalidateButton stays.
        CompanyFlags autoSync = erp;
        autoSync["invoiceAutoSync"] = true;
        QTest::newRow("ERP sent by the server")
            << created << autoSync << all << QStringList{"invalidateButton"};
        QTest::newRow("ERP, empty report")
            << refused << erp << all << QStringList{"invalidateButton", "errorButton"};
        QTest::newRow("billing, completed")
            << completed << billing << all << QStringList{"invalidateButton", "sendSriButton"};
        // Under electronic billing, an invoice already sent can no longer be invalidated from the
        // list, even with every grant.
        QTest::newRow("billing, sent") << sent << billing << all << QStringList{};
        QTest::newRow("billing, created")
            << created << billing << all << QStringList{"invalidateButton"};
        QTest::newRow("billing, invalidated") << invalidated << billing << all << QStringList{};
        // Sending to the SRI needs no grant beyond the list itself, unlike invalidating.
        QTest::newRow("billing, not granted")
            << completed << billing << listOnly << QStringList{"sendSriButton"};
    }
    void rowActionsFollowStateModeAndGrants() {
        QFETCH(SampleInvoices::Row, row);
        QFETCH(CompanyFlags, company);
        QFETCH(QStringList, grants);
        QFETCH(QStringList, actions);
        InvoicesScreen screen(_server, company, grants);
        screen.answer({SampleInvoices::row(row)});
        InvoicesPage *page = screen.open();
        QVERIFY(page);
        // The comparison is ordered, so the buttons must also appear in the sequence the data rows
        // give.
        QCOMPARE(actionNames(page->list()->table(), 0), actions);
    }

    // The first rule that matches decides the dot's colour and tooltip.
    void sriStatusDot_data() {
        QTest::addColumn<SampleInvoices::Row>("row");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("tooltip");
        using R = SampleInvoices::Row;
        // The state is tested before the SRI flags: although authorizedSRI is set, the colour has
        // alpha 0 and the dot is invisible.
        QTest::newRow("not completed")
            << R{.id = 1, .number = "1", .state = "Invalidated", .authorizedSRI = true}
            << QRgb(0x00000000) << "";
        // All three flags are set, so this shows that authorization wins over both the error and
        // the plain sent status.
        QTest::newRow("authorized")
            << R{.id = 1, .number = "1", .sendToSRI = true, .authorizedSRI = true, .errorSRI = true}
            << QRgb(0xFF58D68D) << "Authorized";
        QTest::newRow("sent") << R{.id = 1, .number = "1", .sendToSRI = true} << QRgb(0xFF5DADE2)
                              << "Sent To SRI";
        // An error outranks sent: the case above differs only in errorSRI and gets the blue colour
        // instead of this red.
        QTest::newRow("sent with an error")
            << R{.id = 1, .number = "1", .sendToSRI = true, .errorSRI = true} << QRgb(0xFFE74C3C)
            << "Error SRI";
        QTest::newRow("pending") << R{.id = 1, .number = "1"} << QRgb(0xFFAAB7B8)
                                 << "Pending Send To SRI";
    }
    void sriStatusDot() {
        QFETCH(SampleInvoices::Row, row);
        QFETCH(QRgb, color);
        QFETCH(QString, tooltip);
        const InvoiceModel invoice = SampleInvoices::row(row);
        // The rule is checked directly first and then in the drawn cell, so a failure tells a
        // wrong rule from a table that doesn't apply it.
        QCOMPARE(invoices::InvoicesTable::colorStatus(invoice).rgba(), color);
        QCOMPARE(invoices::InvoicesTable::tooltipStatus(invoice), i18n(tooltip));
        InvoicesScreen screen(_server, billing);
        screen.answer({invoice});
        InvoicesPage *page = screen.open();
        // findChild returns a single match, which is unambiguous because the server answers with
        // one row.
        auto *cell = page->list()->table()->findChild<CustomDatacellWithStatus *>();
        QVERIFY(cell);
        QCOMPARE(cell->text(), QStringLiteral("1"));
        QCOMPARE(cell->color().rgba(), color);
        QCOMPARE(cell->dot()->toolTip(), i18n(tooltip));
    }

    void onlyElectronicBillingShowsTheDot() {
        InvoicesScreen screen(_server, erp);
        InvoicesPage *page = screen.open();
        QVERIFY(!page->list()->table()->findChild<CustomDatacellWithStatus *>());
    }

    void sendAllToSriFollowsTheCompany_data() {
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<bool>("offered");
        QTest::newRow("billing") << billing << true;
        // Billing stays on; only the automatic sending is added, and that alone takes the button
        // away.
        CompanyFlags autoSync = billing;
        autoSync["facturacionElectronicaEcuadorAutoSync"] = true;
        QTest::newRow("billing sent by the server") << autoSync << false;
        QTest::newRow("ERP") << erp << false;
        QTest::newRow("plain") << plain << false;
    }
    void sendAllToSriFollowsTheCompany() {
        QFETCH(CompanyFlags, company);
        QFETCH(bool, offered);
        InvoicesScreen screen(_server, company);
        InvoicesPage *page = screen.open();
        // A button that isn't offered is a null pointer, not a hidden widget, so callers must know
        // the company's mode before using it.
        QCOMPARE(page->searchBar()->sendAllButton() != nullptr, offered);
    }

    // A write shows its message, then the list's page 1 of everything.
    void sendsReportAndReload_data() {
        QTest::addColumn<CompanyFlags>("company");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("all to SRI") << billing << "sendAllButton"
                                    << "/invoices/SendAllFacturacionSRI"
                                    << "Invoices sent successfully";
        QTest::newRow("one to SRI") << billing << "sendSriButton"
                                    << "/invoices/SendSRI/17"
                                    << "Invoice sent successfully";
        QTest::newRow("one to the ERP") << erp << "sendErpButton"
                                        << "/invoices/send/17"
                                        << "Invoice sent successfully";
    }
    void sendsReportAndReload() {
        QFETCH(CompanyFlags, company);
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(QString, message);
        InvoicesScreen screen(_server, company);
        // The created row comes first because sendErpButton is looked up on row 0, and its id 17
        // is the one in the expected path.
        screen.answer({SampleInvoices::row({.id = 17, .number = "1", .state = "Created"}),
                       SampleInvoices::row({.id = 18, .number = "2"})});
        // Under electronic billing a created invoice has no sendSriButton, so this case replaces
        // the rows with a single completed one, keeping id 17.
        if (button == "sendSriButton")
            screen.answer({SampleInvoices::row({.id = 17, .number = "1"})});
        // Starts away from page 1 and with a search text, so that a reload of page 1 of everything
        // differs from simply repeating the current search.
        InvoicesPage *page = screen.open("/home/invoices?page=2&query=ana");
        screen.takeSearches();
        screen.checkWriteReloads(button == "sendAllButton"
                                     ? page->searchBar()->sendAllButton()
                                     : action(page->list()->table(), 0, button),
                                 path, message);
    }

    void invalidateAsksFirstAndReportsTheOutcome_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("bar");
        QTest::newRow("done") << 200 << "Invoice invalidated successfully";
        // The refusal message ends with the number of the invoice in row 0, not with anything from
        // the server's body, which is an empty object.
        QTest::newRow("related document")
            << 406 << i18n("Related Document") + QStringLiteral(" 001-002-000017");
    }
    void invalidateAsksFirstAndReportsTheOutcome() {
        QFETCH(int, status);
        QFETCH(QString, bar);
        InvoicesScreen screen(_server);
        InvoicesPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/invoices/cancel"), FakeAnswer::json(status, "{}"));
        // Declines first, then confirms. If declining also reloaded the list, the search count at
        // the end would be one too high for either status.
        for (const bool confirm : {false, true}) {
            screen.answerQuestion<InvalidateDocumentView>(
                action(page->list()->table(), 0, "invalidateButton"),
                {"Invalidate Invoice",
                 "Do you want to invalidate the document 001-002-000017 - Cliente 17?",
                 "Invalidate"},
                confirm);
        }
        // The post is answered asynchronously, so the message is awaited before the request and
        // the searches are read.
        QTRY_VERIFY(screen.bars().contains(bar));
        QCOMPARE(screen.posted("/invoices/cancel"), QByteArray(R"({"id":17})"));
        // Only a successful invalidation reloads the list; after a 406 the rows stay as they were
        // and no search goes out.
        QCOMPARE(int(screen.takeSearches().size()), status == 200 ? 1 : 0);
    }

    void erpReportOpensItsDialog() {
        InvoicesScreen screen(_server, erp);
        InvoicesPage *page = screen.open();
        // The third sample row carries an ERP report; the dialog must show its text unchanged,
        // even with the interface in English.
        QTest::mouseClick(action(page->list()->table(), 2, "errorButton"), Qt::LeftButton);
        QTRY_VERIFY(InvoicesScreen::dialogView<orders::ShowErrorERP>());
        auto *shown = InvoicesScreen::dialogView<orders::ShowErrorERP>();
        QCOMPARE(shown->text()->text(), QStringLiteral("Sin conexión"));
        QTest::mouseClick(shown->acceptButton(), Qt::LeftButton);
        QTRY_VERIFY(!InvoicesScreen::dialog());
    }

    // The gate reads the user in memory and the invoice number in the vault.
    void createInvoiceGate_data() {
        QTest::addColumn<std::optional<bool>>("cashboxClosed");
        QTest::addColumn<QVariant>("invoiceNumber");
        QTest::addColumn<QString>("bar"); // empty: the new-invoice page
        QTest::newRow("open") << std::optional(false) << QVariant("001-002-7") << "";
        // An invalid QVariant stands for no stored number; an open cashbox alone is not enough to
        // reach the new-invoice page.
        QTest::newRow("open, no number")
            << std::optional(false) << QVariant() << i18n("InvoiceNumber_not_found");
        QTest::newRow("closed") << std::optional(true) << QVariant("001-002-7")
                                << i18n("Cashbox Closed");
        // The empty optional is a third state: a cashbox whose status isn't known is not taken as
        // open, and it has its own message.
        QTest::newRow("unknown") << std::optional<bool>() << QVariant("001-002-7")
                                 << i18n("Open cashbox first");
    }
    void createInvoiceGate() {
        QFETCH(std::optional<bool>, cashboxClosed);
        QFETCH(QVariant, invoiceNumber);
        QFETCH(QString, bar);
        InvoicesScreen screen(_server);
        InvoicesPage *page = screen.open();
        // The gate is set after the page has opened, so its values have to be read when the button
        // is pressed.
        screen.setCreateGate("invoiceNumber", invoiceNumber, cashboxClosed, false);
        screen.checkCreate(page->searchBar()->createButton(), bar, "/home/invoices/create");
    }

    void rowTapOpensTheInvoice() {
        InvoicesScreen screen(_server);
        InvoicesPage *page = screen.open();
        // Row 1 is the second sample invoice, with id 18, so the route must carry the tapped row's
        // id and not its index.
        TableReading::tapRow(page->list()->table(), 1);
        QTRY_COMPARE(screen.router()->location(),
                     QStringLiteral("/home/invoices/view?invoiceId=18"));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the class, for the slots to be found and linked.
QTEST_MAIN(TestInvoicesPage)
#include "tst_invoices_page.moc"
