/*
 * Drives the orders page in a window against a fake HTTP server and compares what the user sees
 * with what the server received. A test builds a screen for a company mode and a set of grants,
 * opens a route, acts on the page, then reads the table, the bars, the dialogs, the router's
 * location and the recorded requests. The screen gives the order search its default answer, so a
 * test that needs other rows replaces them before it opens the page. One server object serves the
 * whole run, while each data row gets a new screen.
 */
#include "document_list_screen.h"
#include "sample_clients.h"
#include "sample_orders.h"
#include "table_reading.h"

#include "domain/orders/orders_bloc.h"
#include "platform/localization/localization.h"
#include "ui/orders/delete_order_view.h"
#include "ui/orders/orders_page.h"
#include "ui/orders/orders_search_bar.h"
#include "ui/orders/show_error_erp.h"
#include "ui/shared/dialogs/json_tree.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {
// Computed before main starts, so ServerSession::api has to work without a running server or an
// application object.
const QString checkPath = ServerSession::api("/parameters/CheckOrderInvoiceNumber");

// Sending has no grant in this list: a user holding just "/home/orders" is still expected to see
// the send button, while edit and cancel disappear.
QStringList allGrants() {
    return {"/home/orders", "/home/orders/create", "/home/orders/edit", "/home/orders/view",
            "Action/orders/delete"};
}

// How the company passes its orders on.
struct Mode {
    // Passed to the company as "integration". Without it no send button is expected, neither for a
    // row nor for the whole list.
    bool integration = false;
    // Passed as "facturacionElectronicaEcuador". It takes the send buttons away even though
    // integration is on, so integration alone does not mean that orders go to the ERP.
    bool electronicBilling = false;
    // A service address hides "Send All" but leaves the send button of a row in place. Empty means
    // that there is none.
    QString wsip{};
};
const Mode plain{};
const Mode erp{true, false, {}};
const Mode erpWithService{true, false, "10.0.0.8"};
const Mode billing{true, true, {}};
} // namespace
// Lets a Mode travel inside a QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Mode)

namespace {
// The orders page as a signed-in user sees it, the company working in `mode`
// and the server answering the order search with the sample rows.
class OrdersScreen : public DocumentListScreen<OrdersPage, OrdersBloc> {
public:
    // The search answer is registered before the window is shown, so a page that loads at once
    // already finds its rows. The defaults give the ERP mode with full grants, the case in which
    // an active order offers the most actions.
    OrdersScreen(FakeServer &server, const Mode &mode = erp,
                 const QStringList &grants = allGrants())
        : DocumentListScreen(server, "/orders",
                             {{"integration", mode.integration},
                              {"facturacionElectronicaEcuador", mode.electronicBilling},
                              {"wsip", mode.wsip}},
                             grants) {
        answerOrders(SampleOrders::rows());
        showWindow();
    }

    // Can be called again before the page is opened to replace the sample rows. The metadata is
    // the same for any list, so it does not follow the number of rows.
    void answerOrders(const QList<OrderModel> &rows) {
        answerPage(SampleOrders::page(rows, SampleClients::metadata(1, 1)));
    }
};

// The ending that the expected searches share. A test writes the part that comes from its route
// and appends this.
const QString flags = OrdersScreen::flags;

using TableReading::action;
using TableReading::actionNames;
using TableReading::headers;
} // namespace

// The orders page: the list reached through its route, the actions each row
// offers by its state and the company's ERP mode, "Create Order" through the
// server's check, the cancel confirmation and the ERP's report.
class TestOrdersPage : public QObject {
    Q_OBJECT
private:
    // Shared by the test functions. The checks that expect exactly one request in each data row
    // rely on a new screen starting with no earlier requests counted.
    FakeServer _server;

private Q_SLOTS:
    // Qt Test runs this once before the other functions and skips them if it fails. The language
    // is fixed because the tests compare English texts.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void routeValuesGoToTheSearchAndThePage() {
        OrdersScreen screen(_server);
        OrdersPage *page =
            screen.open("/home/orders?page=2&orderBy=Order.Total&orderType=desc&query=ana");
        QVERIFY(page);
        // The four values reach the server in the order and form the address gave them, followed
        // by the shared ending.
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=2&orderBy=Order.Total&orderType=desc&query=ana" + flags});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("ana"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Orders"));
        CustomDataTable *table = page->list()->table();
        QCOMPARE(headers(table), (QStringList{"Order Number", "Client name", "Client ID", "Date",
                                              "Total", "State", "Actions"}));
        QCOMPARE(TableReading::column(table, 0),
                 (QStringList{"001-000021", "001-000022", "001-000023"}));
        QCOMPARE(TableReading::column(table, 3).first(), QStringLiteral("05/03/2025"));
        QCOMPARE(TableReading::column(table, 5), (QStringList{"Active", "Created", "Completed"}));
    }

    // One rounding, to cents: 0.1249 is never first made 0.125.
    void totalsAreRoundedOnceToCents() {
        OrdersScreen screen(_server);
        QList<OrderModel> rows = SampleOrders::rows();
        // Rounding in two steps would make this 0.125 and then $ 0.13, so the expected $ 0.12
        // tells the two ways apart.
        rows[0].order.total = 0.1249;
        rows[1].order.total = 1234.5;
        // Half a cent goes up to $ 0.01. The nearest double to 0.005 lies slightly above it, so
        // exact rounding agrees.
        rows[2].order.total = 0.005;
        screen.answerOrders(rows);
        OrdersPage *page = screen.open();
        QCOMPARE(TableReading::column(page->list()->table(), 4),
                 (QStringList{"$ 0.12", "$ 1,234.50", "$ 0.01"}));
    }

    // A phone-wide window shows each order in lines (the number; the client,
    // whose long name must not push the figures out; the date and total rounded
    // once to cents; the state) beside its actions, which a finger can hit, in a
    // row tall enough for them all; the columns come back on a wider window.
    void phoneWideWindowShowsOneOrderPerRow() {
        OrdersScreen screen(_server);
        QList<OrderModel> rows = SampleOrders::rows();
        rows[0].order.total = 0.1249;
        screen.answerOrders(rows);
        OrdersPage *page = screen.open();
        CustomDataTable *table = page->list()->table();
        // The window shrinks after the page is open, so the same table has to change its form
        // while it is on show. The change comes through the event loop, hence the wait.
        screen.window()->resize(400, 800);
        QTRY_VERIFY(table->showsNarrowForm());
        QCOMPARE(headers(table), (QStringList{"Order Number", "Actions"}));
        const QString dot = CustomDataTable::narrowSeparator;
        // Four lines in one cell, joined by line breaks; the date and the total share the third.
        // The separator is read from the table, so a change of the sign there does not break this
        // check.
        QCOMPARE(TableReading::column(table, 0).first(),
                 "001-000021\nCliente 21\n05/03/2025" + dot + "$ 0.12\nActive");
        QFont bold = table->font();
        bold.setBold(true);
        // The first line is measured in bold and the other three in the plain font. With line
        // spacings of 18 and 17 pixels, for example, the row must be at least 18 + 3 * 17 = 69
        // pixels high.
        QVERIFY(table->rowHeight(0) >=
                QFontMetrics(bold).lineSpacing() + 3 * table->fontMetrics().lineSpacing());
        // The buttons of the new form may appear later than its headers. Without this wait the
        // loop below could run over an empty list and check nothing.
        QTRY_VERIFY(!TableReading::actions(table, 0).isEmpty());
        for (const QToolButton *button : TableReading::actions(table, 0)) {
            QVERIFY(button->width() >= CustomDataTable::touchTarget);
            QVERIFY(button->height() >= CustomDataTable::touchTarget);
        }
        QCOMPARE(TableReading::actionNames(table, 0),
                 (QStringList{"editButton", "sendButton", "cancelButton"}));
        // A visible scroll bar would mean that the two columns need more than the 400 pixels of
        // the window.
        QVERIFY(!table->horizontalScrollBar()->isVisible());

        screen.window()->resize(1280, 800);
        QTRY_VERIFY(!table->showsNarrowForm());
        QCOMPARE(TableReading::column(table, 4).first(), QStringLiteral("$ 0.12"));
    }

    // Pins the border exactly: at 1024 pixels the client's ID is gone, at 1025 it is back.
    void narrowWindowHasNoClientIdColumn() {
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open();
        screen.window()->resize(1024, 768);
        QTRY_COMPARE(
            headers(page->list()->table()),
            (QStringList{"Order Number", "Client name", "Date", "Total", "State", "Actions"}));
        screen.window()->resize(1025, 768);
        QTRY_VERIFY(headers(page->list()->table()).contains("Client ID"));
    }

    void rowActionsFollowStateModeAndGrants_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("sendToERP");
        // Kept apart from the report's text because an order refused with an empty report differs
        // from one that was not refused, and an empty string alone could not say which is meant.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("report");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QStringList>("actions");
        const QStringList all = allGrants();
        const QStringList listOnly{"/home/orders"};
        QTest::newRow("active, ERP") << "Active" << true << false << "" << erp << all
                                     << QStringList{"editButton", "sendButton", "cancelButton"};
        QTest::newRow("active, ERP with a service address")
            << "Active" << true << false << "" << erpWithService << all
            << QStringList{"editButton", "sendButton", "cancelButton"};
        // The order's own sendToERP flag is off, so the send button goes although the mode would
        // allow it.
        QTest::newRow("active, already sent") << "Active" << false << false << "" << erp << all
                                              << QStringList{"editButton", "cancelButton"};
        QTest::newRow("active, plain mode") << "Active" << true << false << "" << plain << all
                                            << QStringList{"editButton", "cancelButton"};
        QTest::newRow("active, electronic billing")
            << "Active" << true << false << "" << billing << all
            << QStringList{"editButton", "cancelButton"};
        // Holding the route without the edit and delete grants leaves sending as the single
        // action.
        QTest::newRow("active, not granted")
            << "Active" << true << false << "" << erp << listOnly << QStringList{"sendButton"};
        QTest::newRow("created") << "Created" << true << false << "" << erp << all
                                 << QStringList{"sendButton"};
        // A refused order offers its report and nothing else, even though its sendToERP flag is
        // on.
        QTest::newRow("completed, refused") << "Completed" << true << true << "Sin conexión" << erp
                                            << all << QStringList{"errorButton"};
        // The report button depends on a report being there, not on its text or on the ERP mode.
        QTest::newRow("refused with an empty report, plain mode")
            << "Created" << true << true << "" << plain << all << QStringList{"errorButton"};
        // The state takes editing and cancelling away; sending still follows the flag and the
        // mode.
        QTest::newRow("cancelled")
            << "Cancelled" << true << false << "" << erp << all << QStringList{"sendButton"};
    }
    void rowActionsFollowStateModeAndGrants() {
        QFETCH(QString, state);
        QFETCH(bool, sendToERP);
        QFETCH(bool, refused);
        QFETCH(QString, report);
        // An absent report becomes nullopt and an empty one stays an empty string: refused = true
        // with "" gives optional(""), which still has a value.
        const std::optional<QString> errorErp = refused ? std::optional(report) : std::nullopt;
        QFETCH(Mode, mode);
        QFETCH(QStringList, grants);
        QFETCH(QStringList, actions);
        OrdersScreen screen(_server, mode, grants);
        // A single row replaces the samples, so row 0 is the order described by the data. The
        // comparison below also fixes the order of the buttons.
        screen.answerOrders({SampleOrders::row(21, "001-000021", state, sendToERP, errorErp)});
        OrdersPage *page = screen.open();
        QVERIFY(page);
        QCOMPARE(actionNames(page->list()->table(), 0), actions);
    }

    void sendAllFollowsTheMode_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("offered");
        QTest::newRow("ERP") << erp << true;
        // The same mode still offers the send button of a row, so this expects only the button for
        // the whole list to go.
        QTest::newRow("ERP with a service address") << erpWithService << false;
        QTest::newRow("plain") << plain << false;
        QTest::newRow("electronic billing") << billing << false;
    }
    void sendAllFollowsTheMode() {
        QFETCH(Mode, mode);
        QFETCH(bool, offered);
        OrdersScreen screen(_server, mode);
        OrdersPage *page = screen.open();
        // A button that is not offered does not exist at all, so its getter returns null; it is
        // not merely hidden.
        QCOMPARE(page->searchBar()->sendAllButton() != nullptr, offered);
    }

    void sendAllAndSendOneReportAndReload_data() {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("all") << true << "/orders/sendAll"
                             << "Orders sent successfully";
        // 21 is the id of the first sample order, the row whose button is pressed.
        QTest::newRow("one") << false << "/orders/send/21"
                             << "Order sent successfully";
    }
    void sendAllAndSendOneReportAndReload() {
        QFETCH(bool, all);
        QFETCH(QString, path);
        QFETCH(QString, message);
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open("/home/orders?query=ana");
        // Drops the search made by opening the page, so that the reload after the write is not
        // mixed up with it.
        screen.takeSearches();
        // The button, the path and the message must belong to the same data row. The first sample
        // order is active, which in the ERP mode gives it a send button.
        screen.checkWriteReloads(all ? page->searchBar()->sendAllButton()
                                     : action(page->list()->table(), 0, "sendButton"),
                                 path, message);
    }

    void failedSendShowsItsTextAndKeepsTheList() {
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open();
        screen.takeSearches();
        // Registered after the page has opened and before the click that causes the request.
        _server.on("POST", ServerSession::api("/orders/send/21"),
                   FakeAnswer::text(500, "ERP caído"));
        QTest::mouseClick(action(page->list()->table(), 0, "sendButton"), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Error sending the order"));
        // That no reload happened can be checked only once pending work has finished; a check
        // straight after the bar could pass too early.
        screen.settle();
        QVERIFY(screen.takeSearches().isEmpty());
    }

    // "Create Order" opens the editor only on the server's "OK"; any other
    // answer, or the failure's own text, shows as it came.
    void createOrderAsksTheServerFirst_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("bar");
        // The body is a JSON text, so its quotes are part of it. An empty bar in this row tells
        // the test to expect the editor instead of a message.
        QTest::newRow("OK") << FakeAnswer::json(200, R"("OK")") << QString();
        QTest::newRow("another answer") << FakeAnswer::json(200, R"("Sin numeración de pedidos")")
                                        << "Sin numeración de pedidos";
        QTest::newRow("refused") << FakeAnswer::text(406, "El usuario no tiene numeración")
                                 << "El usuario no tiene numeración";
    }
    void createOrderAsksTheServerFirst() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, bar);
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open();
        _server.on("GET", checkPath, answer);
        QToolButton *create = page->searchBar()->createButton();
        QVERIFY(create);
        QTest::mouseClick(create, Qt::LeftButton);
        if (bar.isEmpty()) {
            QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders/create"));
            return;
        }
        // On a refusal the location stays, a single check was made and the button works again, so
        // the user can retry.
        QTRY_VERIFY(screen.bars().contains(bar));
        QCOMPARE(screen.router()->location(), QStringLiteral("/home/orders"));
        QCOMPARE(_server.requestsTo("GET", checkPath).size(), 1);
        QVERIFY(create->isEnabled());
    }

    void createOrderWaitsForItsCheck() {
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open();
        // The delay keeps the check open long enough to look at the button and press it a second
        // time.
        _server.on("GET", checkPath, FakeAnswer{.status = 200, .body = R"("No")", .delayMs = 200});
        QToolButton *create = page->searchBar()->createButton();
        QTest::mouseClick(create, Qt::LeftButton);
        // Checked without waiting: the button has to be disabled within the click itself, or a
        // fast second click would send another check.
        QVERIFY(!create->isEnabled());
        QTest::mouseClick(create, Qt::LeftButton);
        QTRY_VERIFY(create->isEnabled());
        QCOMPARE(_server.requestsTo("GET", checkPath).size(), 1);
    }

    void cancelAsksFirstAndReportsTheOutcome_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("bar");
        QTest::newRow("done") << 200 << "Order cancelled successfully";
        QTest::newRow("refused") << 422 << "Error cancelling the order";
    }
    void cancelAsksFirstAndReportsTheOutcome() {
        QFETCH(int, status);
        QFETCH(QString, bar);
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/orders/delete"), FakeAnswer::json(status, "{}"));
        // Declines first and confirms second on the same page, which also shows that declining
        // leaves the button usable.
        for (const bool confirm : {false, true}) {
            screen.answerQuestion<DeleteOrderView>(
                action(page->list()->table(), 0, "cancelButton"),
                {"Cancel Order", "Do you want to delete 001-000021 - Cliente 21?"}, confirm);
        }
        QTRY_VERIFY(screen.bars().contains(bar));
        QCOMPARE(screen.posted("/orders/delete"), QByteArray(R"({"id":21})"));
        // A cancelled order reloads the list once; a refused cancellation leaves it alone. The
        // search made on opening was taken above, so it is not counted.
        QCOMPARE(int(screen.takeSearches().size()), status == 200 ? 1 : 0);
    }

    // A company that works with the ERP reads its report: a tree when it is
    // JSON, its parts named in the user's language where the ERP's names are
    // known, else its text. One that does not has nothing to send or mend: it
    // reads why in its own language, not the ERP's report in the ERP's.
    void erpReportAsTheCompanyReadsIt_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("report");
        // A non-empty list means that the report is shown as a tree; an empty one means that the
        // text column applies.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("text");
        // Braces give the number of members and square brackets the number of elements, and nested
        // rows are indented by two spaces: "detail" with its one member becomes "Details {1}" with
        // "  RUC/ID: 17" below it.
        QTest::newRow("object") << erp
                                << R"({"code": 409, "detail": {"ruc": "17"}, "lines": [true]})"
                                << QStringList{"Code: 409", "Details {1}", "  RUC/ID: 17",
                                               "Lines [1]", "  [0]: true"}
                                << QString();
        // Spanish names get the same labels as the English ones, while "otro" has no known label
        // and stays as written.
        QTest::newRow("an object in Spanish")
            << erp << R"({"codigo": "ERP-409", "detalle": {"campo": "CodigoCliente", "otro": 1}})"
            << QStringList{"Code: ERP-409", "Details {2}", "  Field: CodigoCliente", "  otro: 1"}
            << QString();
        QTest::newRow("a JSON text")
            << erp << R"("Cliente bloqueado")" << QStringList{"Cliente bloqueado"} << QString();
        QTest::newRow("a sentence") << erp << "El ERP no respondió <b>a tiempo</b>" << QStringList()
                                    << "El ERP no respondió <b>a tiempo</b>";
        // This begins like JSON but is not a single JSON value, so it is shown as text.
        QTest::newRow("two values") << erp << "1, 2" << QStringList() << "1, 2";
        QTest::newRow("empty") << erp << "" << QStringList() << "";
        const QString sentence = "KELO ERP did not accept this document. This company does not "
                                 "work with the ERP now, so nothing needs to be done about it "
                                 "here.";
        // From the report only the code survives, on a line of its own; the ERP's message is left
        // out.
        QTest::newRow("plain mode, an object with its code")
            << plain << R"({"codigo": "ERP-409", "mensaje": "El cliente no existe en el ERP"})"
            << QStringList() << sentence + "\nERP reference: ERP-409";
        QTest::newRow("plain mode, a sentence")
            << plain << "El ERP no respondió a tiempo" << QStringList() << sentence;
        QTest::newRow("plain mode, empty") << plain << "" << QStringList() << sentence;
    }
    void erpReportAsTheCompanyReadsIt() {
        QFETCH(Mode, mode);
        QFETCH(QString, report);
        QFETCH(QStringList, tree);
        QFETCH(QString, text);
        OrdersScreen screen(_server, mode);
        // Giving the order a report is what makes the errorButton appear, in the plain mode too.
        screen.answerOrders({SampleOrders::row(23, "001-000023", "Completed", false, report)});
        OrdersPage *page = screen.open();
        QTest::mouseClick(action(page->list()->table(), 0, "errorButton"), Qt::LeftButton);
        QTRY_VERIFY(OrdersScreen::dialogView<orders::ShowErrorERP>());
        auto *shown = OrdersScreen::dialogView<orders::ShowErrorERP>();
        QCOMPARE(OrdersScreen::dialog()->findChild<QLabel *>("dialogTitle")->text(),
                 QStringLiteral("Error sending to the ERP"));
        // The view has either a tree or a text label, and the getter of the other returns null. An
        // empty report still gets a label, with empty text.
        if (tree.isEmpty()) {
            QVERIFY(!shown->tree());
            QCOMPARE(shown->text()->text(), text);
            // With plain text the <b> in the sentence above is shown as typed and not read as
            // markup.
            QCOMPARE(shown->text()->textFormat(), Qt::PlainText);
        } else {
            QVERIFY(!shown->text());
            QCOMPARE(shown->tree()->rowTexts(), tree);
        }
        QTest::mouseClick(shown->acceptButton(), Qt::LeftButton);
        QTRY_VERIFY(!OrdersScreen::dialog());
    }

    void rowTapOpensTheOrderAndEditItsEditor() {
        OrdersScreen screen(_server);
        OrdersPage *page = screen.open();
        TableReading::tapRow(page->list()->table(), 0);
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders/view?orderId=21"));
        // The tap has left the list, so the page is opened again and its pointer renewed before
        // the edit button is looked up.
        page = screen.open();
        QTest::mouseClick(action(page->list()->table(), 0, "editButton"), Qt::LeftButton);
        QTRY_COMPARE(screen.router()->location(), QStringLiteral("/home/orders/edit?orderId=21"));
    }

    // The search is posted all the same.
    void withoutTheRouteNoAccessStandsInItsPlace() {
        OrdersScreen screen(_server, erp, {"/home/clients"});
        screen.open("/home/orders?query=ana");
        QTRY_VERIFY(screen.content<NoAccess>());
        QVERIFY(!screen.content<OrdersPage>());
        // The address names no page, so the search fills in page=1.
        QCOMPARE(screen.takeSearches(), QStringList{"page=1&query=ana" + flags});
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// below for the class to link.
QTEST_MAIN(TestOrdersPage)
#include "tst_orders_page.moc"
