/*
 * Drives the clients page against a fake server and checks the requests it sends, the places it
 * navigates to and what it shows. The test functions share one server, but each builds its own
 * screen on it, opens a route, acts on the widgets, lets the screen settle and then compares the
 * recorded searches as text. Answers and grants have to be set before the route is opened, because
 * opening already sends the first search. Sorting, paging and typing all work by navigation, so
 * their results show up as a new search with the full set of parameters.
 */
#include "clients_screen.h"
#include "sample_clients.h"
#include "table_reading.h"

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/debouncer.h"
#include "ui/clients/clients_page.h"
#include "ui/clients/clients_search_bar.h"
#include "ui/clients/clients_table.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/number_pagination.h"
#include "ui/shared/tables/sort_icon.h"
#include "ui/shell/home_page.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// Tail of every expected search. Searches are compared as whole strings, so the order of the
// parameters counts, and the leading "&" lets this follow directly after the page, sort or query
// part.
const QString flags = "&warehouseFilter=false&completeProductsList=false&isInvoice=false";

using TableReading::actionNames;
using TableReading::headers;
} // namespace

// The clients page: its list, its search, sort and paging by navigation, and what
// a user's grants show of it.
class TestClientsPage : public QObject {
    Q_OBJECT
private:
    // Started once and shared by all test functions, so it must outlive every screen built on it.
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        // A failure here makes QTest skip all the test functions, none of which could get an
        // answer without the server.
        QVERIFY(_server.start());
        // Fixes the language before any page is built, since the header checks compare English
        // texts.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void showsPageOneOfTheListUnsorted() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        QVERIFY(page);
        // Taking the searches also empties the record, so a later check sees only what was sent
        // after this point.
        QCOMPARE(screen.takeSearches(), QStringList{"page=1" + flags});
        QVERIFY(page->searchBar()->field()->text().isEmpty());
        CustomDataTable *table = page->list()->table();
        QStringList identifications;
        for (const ClientModel &client : SampleClients::clients())
            identifications << client.ruc;
        // Compared in the order of the sample list, so a page that rearranged the rows would fail
        // here too.
        QCOMPARE(TableReading::column(table, 0), identifications);
        QCOMPARE(headers(table), (QStringList{"Identification", "Client name", "Date of birth",
                                              "City", "Address", "Phone number", "Actions"}));
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("09/03/1985"));
        // The second client's date cell has to be blank. QString equality treats null and empty
        // alike, so either passes.
        QCOMPARE(table->model()->index(1, 2).data().toString(), QString());
        QCOMPARE(table->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Lucía Cevallos"));
        // Both seller pickers' list was asked for.
        QTRY_COMPARE(locator.get<SellersBloc>()->sellers(),
                     (QList<SellerModel>{SampleClients::ana(), SampleClients::pedro()}));
    }

    void routeValuesFillTheFieldAndTheSearch() {
        ClientsScreen screen(_server);
        // Prepared before the page opens, because the opening itself sends the search that this
        // answers.
        screen.answerClients(SampleClients::clients(), 3, 4);
        // The text makes a round trip: "%C3%A9", "%20" and "%26" are decoded to "é", a space and
        // "&" for the field, then encoded again for the request. A bare "&" would end the query
        // value after "José ".
        ClientsPage *page = screen.open("/home/clients?page=3&query=Jos%C3%A9%20%26%20Co");
        QVERIFY(page);
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("José & Co"));
        QCOMPARE(screen.takeSearches(), QStringList{"page=3&query=Jos%C3%A9%20%26%20Co" + flags});
    }

    // Typing waits 700 ms after the last key, then searches page 1 of the text
    // once, unsorted.
    void typingSearchesOnceAfterTheWait() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open("/home/clients?page=2&orderBy=Name&orderType=asc");
        // Drops the search made by opening the page, so that the checks below count only those
        // caused by typing.
        screen.takeSearches();
        QLineEdit *field = page->searchBar()->field();
        Debouncer *wait = page->searchBar()->debouncer();
        QCOMPARE(wait->wait(), std::chrono::milliseconds(700));
        ClientsScreen::type(field, "José & Co");
        QVERIFY(wait->isPending());
        // Far shorter than the 700 ms wait, yet long enough for a search sent at once by mistake
        // to reach the server.
        QTest::qWait(50);
        QVERIFY(screen.takeSearches().isEmpty());
        // Ends the wait now instead of letting the test sit through the 700 ms.
        wait->flush();
        screen.settle();
        // One search for the whole text, although each character was a key press. The route's page
        // 2 and its sort by name are both gone.
        QCOMPARE(screen.takeSearches(), QStringList{"page=1&query=Jos%C3%A9%20%26%20Co" + flags});
        QCOMPARE(screen.router()->location(),
                 "/home/clients?page=1&query=Jos%C3%A9%20%26%20Co" + flags);
        // Typing goes on in the new page's field, after its text.
        QLineEdit *again = screen.page()->searchBar()->field();
        // Read through the screen again because the search navigated to a new page; the earlier
        // page, field and debouncer pointers belong to the one before it.
        QCOMPARE(again->text(), QStringLiteral("José & Co"));
        // Focus arrives through the event loop, so it is polled for rather than checked once.
        QTRY_VERIFY(again->hasFocus());
        // Shows that the cursor stands at the end with nothing selected: "José & Co" plus "mpany"
        // gives "José & Company". Selected text would have been replaced instead.
        ClientsScreen::type(again, "mpany");
        QCOMPARE(again->text(), QStringLiteral("José & Company"));
    }

    void typingAndClearingSearchesEverything() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open("/home/clients?query=ana");
        screen.takeSearches();
        QLineEdit *field = page->searchBar()->field();
        // Puts the cursor behind "ana", so the "x" makes "anax" and the four backspaces below
        // remove exactly those four characters.
        QTest::keyClick(field, Qt::Key_End);
        ClientsScreen::type(field, "x");
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        // Nothing happens before the wait ends.
        Debouncer *wait = page->searchBar()->debouncer();
        QVERIFY(wait->isPending());
        QVERIFY(screen.searches().isEmpty());
        wait->flush();
        screen.settle();
        // With the field empty, the query parameter is left out altogether instead of being sent
        // without a value.
        QCOMPARE(screen.searches(), QStringList{"page=1" + flags});
    }

    void pageClosingDropsAPendingSearch() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        screen.takeSearches();
        ClientsScreen::type(page->searchBar()->field(), "ana");
        // A QPointer turns null when its object is destroyed, which lets the test watch the
        // debouncer go without touching freed memory.
        const QPointer<Debouncer> pending = page->searchBar()->debouncer();
        QVERIFY(pending->isPending());
        screen.router()->go("/home/dashboard");
        QTRY_VERIFY(pending.isNull()); // gone with the page, before its time was up
        QVERIFY(screen.takeSearches().isEmpty());
    }

    // A press cycles the column: unsorted, descending, ascending, no direction.
    void sortCycleNavigatesWithTheQuery_data() {
        // QTest pairs this with the function of the same name without "_data" and runs that once
        // per row. Each expected search starts at page 1, even from page 3, and keeps the query if
        // the route had one.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("search");
        QTest::newRow("unsorted") << "/home/clients?page=3&query=ana"
                                  << "page=1&orderBy=Name&orderType=desc&query=ana";
        QTest::newRow("descending") << "/home/clients?page=3&orderBy=Name&orderType=desc&query=ana"
                                    << "page=1&orderBy=Name&orderType=asc&query=ana";
        // The upper-case "ASC" has to be recognised as ascending too, and the next step sends an
        // empty orderType while orderBy stays.
        QTest::newRow("ascending") << "/home/clients?page=3&orderBy=Name&orderType=ASC&query=ana"
                                   << "page=1&orderBy=Name&orderType=&query=ana";
        // Closes the cycle: an empty direction counts as unsorted, so the next press gives
        // descending again.
        QTest::newRow("no direction") << "/home/clients?orderBy=Name&orderType="
                                      << "page=1&orderBy=Name&orderType=desc";
        // A direction belongs to its own column. City being ascending does not matter to Name,
        // which starts at descending.
        QTest::newRow("another column") << "/home/clients?orderBy=City&orderType=asc"
                                        << "page=1&orderBy=Name&orderType=desc";
    }
    void sortCycleNavigatesWithTheQuery() {
        QFETCH(QString, route);
        QFETCH(QString, search);
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open(route);
        screen.takeSearches();
        // Column 1 is the client name, the column that the searches call "Name".
        SortIcon *nameSort = page->list()->table()->sortIcon(1);
        QVERIFY(nameSort);
        QTest::mouseClick(nameSort, Qt::LeftButton);
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{search + flags});
    }

    // Paging keeps the sort and search that the server echoed with the page.
    void pagingCarriesTheServersSortAndSearch_data() {
        // Targets follow from the answer below, which is page 3 of 7: next is 4, previous 2, first
        // 1 and last 7.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::newRow("next") << "next" << 4;
        QTest::newRow("previous") << "previous" << 2;
        QTest::newRow("first") << "first" << 1;
        QTest::newRow("last") << "last" << 7;
        QTest::newRow("numbered") << "5" << 5;
    }
    void pagingCarriesTheServersSortAndSearch() {
        QFETCH(QString, button);
        QFETCH(int, target);
        ClientsScreen screen(_server);
        PaginationMetadataModel echoed = SampleClients::metadata(3, 7).copyWith(
            {.orderBy = "City", .orderType = "asc", .query = "Quito"});
        // Replaces the answer for the list before the page opens, so the pagination bar is built
        // from the echoed page, sort and query.
        _server.on("GET", ServerSession::api("/clients/"),
                   FakeAnswer::json(200, SampleClients::page(SampleClients::clients(), echoed)));
        ClientsPage *page =
            screen.open("/home/clients?page=3&orderBy=City&orderType=asc&query=Quito");
        screen.takeSearches();
        NumberPagination *bar = page->list()->pagedTable()->pagination();
        QVERIFY(bar);
        // Stays null for a numbered row such as "5", which the loop below then finds by the
        // button's text.
        QAbstractButton *pressed = button == "next"       ? bar->nextButton()
                                   : button == "previous" ? bar->previousButton()
                                   : button == "first"    ? bar->firstButton()
                                   : button == "last"     ? bar->lastButton()
                                                          : nullptr;
        for (QPushButton *numbered : bar->pageButtons()) {
            if (numbered->text() == button)
                pressed = numbered;
        }
        // Catches both a missing arrow button and a page number that the bar does not offer,
        // before the click would use a null pointer.
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        screen.settle();
        QCOMPARE(screen.takeSearches(),
                 QStringList{
                     QStringLiteral("page=%1&orderBy=City&orderType=asc&query=Quito").arg(target) +
                     flags});
    }

    void narrowWindowLeavesOutBirthAndPhone() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        // The limit lies between these two widths: 1024 still counts as narrow and shows five
        // columns, while 1025 brings back all seven.
        screen.window()->resize(1024, 700);
        QTRY_COMPARE(headers(page->list()->table()),
                     (QStringList{"Identification", "Client name", "City", "Address", "Actions"}));
        screen.window()->resize(1025, 700);
        QTRY_COMPARE(page->list()->table()->model()->columnCount(), 7);
    }

    void grantsDecideTheButtons_data() {
        // The expected actions are listed in the order in which they stand in the row, so a
        // changed button order fails as well.
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("all") << ClientsScreen::allGrants() << true
                             << QStringList{"editButton", "ordersButton", "invoicesButton",
                                            "deleteButton"};
        // The route grant alone shows the page, but neither the create button nor any row action.
        QTest::newRow("none") << QStringList{"/home/clients"} << false << QStringList{};
        QTest::newRow("edit and invoice")
            << QStringList{"/home/clients", "Action/clients/edit", "Action/clients/invoice"}
            << false << QStringList{"editButton", "invoicesButton"};
        QTest::newRow("create only")
            << QStringList{"/home/clients", "Action/clients/create"} << true << QStringList{};
    }
    void grantsDecideTheButtons() {
        QFETCH(QStringList, grants);
        QFETCH(bool, create);
        QFETCH(QStringList, actions);
        ClientsScreen screen(_server, grants);
        ClientsPage *page = screen.open();
        QVERIFY(page);
        // Without the grant the create button does not exist at all, so code that uses it has to
        // check for null.
        QCOMPARE(page->searchBar()->createButton() != nullptr, create);
        QCOMPARE(actionNames(page->list()->table(), 0), actions);
    }

    // Without "Action/clients/view" a row does not open the client.
    void rowTapOpensTheClientWhenGranted() {
        {
            // The inner block destroys this screen before the second one is built with other
            // grants on the same server.
            ClientsScreen screen(_server, {"/home/clients"});
            ClientsPage *page = screen.open();
            int opened = 0;
            locator.get<ClientsBloc>()->listen(page, [&](const ClientsBloc::StatePtr &state) {
                // Adds one for each state that is a ShowClientInfo and nothing for the others the
                // bloc emits.
                opened += dynamic_cast<const ShowClientInfo *>(state.get()) != nullptr;
            });
            CustomDataTable *table = page->list()->table();
            TableReading::tapRow(table, 0, 1);
            // Lets the tap take effect first; a count of zero read straight away would prove
            // nothing.
            screen.settle();
            QCOMPARE(opened, 0);
        }
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        QStringList opened;
        locator.get<ClientsBloc>()->listen(page, [&](const ClientsBloc::StatePtr &state) {
            if (const auto *info = dynamic_cast<const ShowClientInfo *>(state.get()))
                opened << info->record.name;
        });
        CustomDataTable *table = page->list()->table();
        TableReading::tapRow(table, 1, 1);
        screen.settle();
        // Comparing the whole list checks both that the tapped row's client was opened and that it
        // happened once.
        QCOMPARE(opened, QStringList{"Jorge Mora"});
    }

    // The identification enters the new order's and invoice's link encoded.
    void documentLinksEncodeTheIdentification_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("location");
        QTest::newRow("order") << "ordersButton"
                               << "/home/orders/create?clientId=AB%2612%233";
        QTest::newRow("invoice") << "invoicesButton"
                                 << "/home/invoices/create?clientId=AB%2612%233";
    }
    void documentLinksEncodeTheIdentification() {
        QFETCH(QString, button);
        QFETCH(QString, location);
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        CustomDataTable *table = page->list()->table();
        // Row 2 is the sample client whose identification holds "&" and "#", and column 6 is
        // Actions, the last of the seven in the wide layout.
        QWidget *cell = table->indexWidget(table->model()->index(2, 6));
        QVERIFY(cell);
        QStringList seen;
        // Connected before the click so that the first change of location is not missed. With the
        // page as context, the connection ends when the page is destroyed.
        connect(screen.router(), &Router::locationChanged, page,
                [&](const QString &at) { seen << at; });
        QTest::mouseClick(cell->findChild<QToolButton *>(button), Qt::LeftButton);
        QTRY_VERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), location);
        // Decoding the link has to give back the original value. Unencoded, "&" would cut the
        // identification to "AB" and "#" would start the fragment.
        QCOMPARE(RouterState::fromLocation(location).queryText("clientId"),
                 QStringLiteral("AB&12#3"));
    }

    // The search and the seller fetch are posted all the same.
    void withoutTheRouteNoAccessStandsInItsPlace() {
        ClientsScreen screen(_server, {"/home/orders"});
        screen.open("/home/clients?query=ana");
        // The shell page remains the router's current page; only its content is swapped for the
        // refusal.
        auto *home = qobject_cast<HomePage *>(screen.router()->currentPage());
        QVERIFY(home);
        QVERIFY(qobject_cast<NoAccess *>(home->content()));
        QCOMPARE(screen.takeSearches(), QStringList{"page=1&query=ana" + flags});
        // Polled because the sellers arrive through an asynchronous answer.
        QTRY_COMPARE(locator.get<SellersBloc>()->sellers(),
                     (QList<SellerModel>{SampleClients::ana(), SampleClients::pedro()}));
    }

    void emptyListShowsTheHeadersOnly() {
        ClientsScreen screen(_server);
        screen.answerClients({}, 1, 0);
        ClientsPage *page = screen.open();
        QCOMPARE(page->list()->table()->model()->rowCount(), 0);
        QCOMPARE(page->list()->table()->model()->columnCount(), 7);
        NumberPagination *bar = page->list()->pagedTable()->pagination();
        QVERIFY(bar);
        // The bar still exists for an empty list, but its next and previous buttons are null
        // rather than disabled, so callers must check them before use.
        QVERIFY(!bar->nextButton());
        QVERIFY(!bar->previousButton());
    }
};

// Provides the main function that creates the application and runs the private slots. The moc file
// is included after it because a Q_OBJECT class declared in a source file needs its generated code
// in the same unit.
QTEST_MAIN(TestClientsPage)
#include "tst_clients_page.moc"
