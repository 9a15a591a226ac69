/*
 * Drives the sellers tab of the settings against a fake HTTP server and compares the requests it
 * sends, the texts it shows and the buttons it offers. Each test builds its own SellersScreen over
 * the one shared server, opens a route, acts with mouse and keyboard, and then reads back the
 * searches and posts. Replies have to be registered before the step that triggers the request.
 * Searches are taken out of the log as they are read, so a test empties it after opening the page
 * and then sees just what its own action caused.
 */
#include "list_page_screen.h"
#include "sample_clients.h"
#include "table_reading.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/connection/connection_monitor.h"
#include "platform/localization/localization.h"
#include "ui/sellers/sellers_form.h"
#include "ui/sellers/sellers_form_read_only.h"
#include "ui/sellers/sellers_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/number_pagination.h"
#include "ui/shared/tables/paged_table.h"
#include "ui/shared/tables/sort_icon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The position in this list is the table row in the tests: row 0 is Ana Ruiz, row 1 is Pedro. The
// ids 4 and 5 differ from the rows, so a request that sent the row number instead of the id would
// fail the comparison.
const QList<SellerModel> sellers = {
    {.id = 4, .name = "Ana Ruiz", .sellerKey = "AR"},
    {.id = 5, .name = "Pedro Andrés Villacís Cárdenas", .sellerKey = "PV"},
};

// Keeps the order of the list above, which is the order the name column is expected to show.
QStringList sellerNames() {
    QStringList names;
    for (const SellerModel &seller : sellers)
        names << seller.name;
    return names;
}

// The first entry opens the route itself, the other three each bring one action. Tests for
// narrower rights pass their own list instead.
QStringList allGrants() {
    return {"/settings/sellers", "Action/sellers/create", "Action/sellers/edit",
            "Action/sellers/delete"};
}

// The sellers settings page as a signed-in user sees it, the server answering
// the seller search with page `page` of `pages`.
class SellersScreen : public ListPageScreen<SellersPage, SettingsSellersBloc> {
public:
    // The default answer, page 1 of 1, is registered before the window shows, so a search finds a
    // reply from the start. A test that needs other paging calls answerSellers again before
    // open().
    explicit SellersScreen(FakeServer &server, const QStringList &grants = allGrants())
        : ListPageScreen(server, "/sellers/search/", grants) {
        answerSellers(1, 1);
        showWindow();
    }

    // `query`: the search text the server echoes with the page.
    void answerSellers(int page, int pages, const std::optional<QString> &query = std::nullopt) {
        // The same two sellers are sent whatever the page number; only the metadata changes. The
        // page bar can thus be tested with "page 2 of 3" without inventing more rows.
        const PaginationMetadataModel metadata =
            SampleClients::metadata(page, pages).copyWith({.query = query});
        answerPage(SampleClients::sellersPage(sellers, metadata));
    }
};

// The fixed tail of a search request. Expected searches are written as the variable part plus
// this, in the exact order the parameters are sent.
const QString flags = SellersScreen::flags;

using TableReading::action;
using TableReading::headers;
using TableReading::tapRow;

// Replaces both values by typing. The fields are cleared first because the edit dialog opens with
// the seller's present values in them, and the new text must not be joined to the old.
void fill(SellersForm *form, const QString &name, const QString &key) {
    form->nameField()->edit()->clear();
    form->sellerKeyField()->edit()->clear();
    SignedInScreen::type(form->nameField()->edit(), name);
    SignedInScreen::type(form->sellerKeyField()->edit(), key);
}
} // namespace

// The sellers tab of the settings: the list reached through its route, its
// search, sort and paging by navigation, the four dialogs and their outcome,
// and what a user's grants show of it.
class TestSellersPage : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so the tests share its replies. That is why a test
    // registers the POST reply it depends on: "/sellers/create" is answered with 200 in one test
    // and 406 in another.
    FakeServer _server;

private Q_SLOTS:
    // Qt Test runs this once before the other slots and skips them if it fails. The language is
    // fixed to English because the tests compare titles, messages and headers word for word.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void routeValuesGoToTheSearchAndThePage() {
        SellersScreen screen(_server);
        // Takes the place of the 1 of 1 answer from the constructor; it must come before open(),
        // which sends the search.
        screen.answerSellers(2, 3);
        SellersPage *page = screen.open(
            "/settings/sellers?page=2&orderBy=SellerKey&orderType=desc&query=Andr%C3%A9s");
        QVERIFY(page);
        // The accented letter is percent-encoded in the request, as in the route, while the search
        // field below shows it decoded: "Andr%C3%A9s" becomes "Andrés".
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=2&orderBy=SellerKey&orderType=desc&query=Andr%C3%A9s" + flags});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("Andrés"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Code"));
        CustomDataTable *table = page->list()->table();
        QCOMPARE(headers(table), (QStringList{"Name", "Seller Key", "Actions"}));
        // The route asks for descending keys, yet the reply lists AR before PV. The table is
        // expected to show the rows as the server sent them, without sorting them itself.
        QCOMPARE(TableReading::column(table, 0), sellerNames());
        QCOMPARE(table->model()->index(1, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Pedro Andrés Villacís Cárdenas"));
        QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("PV"));
        // The settings frame marks the sellers tab.
        auto *settings = screen.content<SettingsPage>();
        QVERIFY(settings);
        // Collects every marked tab rather than looking for one, so a second tab left marked fails
        // the test too.
        QStringList marked;
        for (const QToolButton *tab : settings->tabs()) {
            if (tab->property("selected").toBool())
                marked << tab->text();
        }
        QCOMPARE(marked, QStringList{"Sellers"});
        // The page bar follows the server: page 2 of 3 has both neighbours.
        NumberPagination *bar = page->list()->pagedTable()->pagination();
        QVERIFY(bar && bar->nextButton() && bar->previousButton());
    }

    // When the server answers again after an outage, the page asks once more
    // for the list it shows, with its search, sort and page.
    void listIsAskedForAgainWhenTheServerIsBack() {
        SellersScreen screen(_server);
        ConnectionMonitor monitor;
        // The probe says no each time, so the news that the server is back comes from the test's
        // own call to answered().
        monitor.setProbe([]() -> QCoro::Task<bool> { co_return false; });
        locator.get<UIBloc>()->watch(&monitor);
        const QString query = "page=2&orderBy=Name&orderType=asc&query=ana";
        screen.answerSellers(2, 3, QStringLiteral("ana"));
        QVERIFY(screen.open("/settings/sellers?" + query));
        QCOMPARE(screen.takeSearches(), QStringList{query + flags});

        // The outage has to be reported first: it is the change from no answer to an answer that
        // triggers the new search, as the lone answered() further down shows.
        monitor.noAnswer();
        monitor.answered();
        // The new search is sent without a user action, so the test waits for it to reach the
        // server. The count is 1, not 2, because the opening search was already taken out of the
        // log.
        QTRY_COMPARE(_server.requestsTo("GET", ServerSession::api("/sellers/search/")).size(), 1);
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{query + flags});
        monitor.answered(); // no outage, nothing to ask for again
        // Gives an unwanted search time to arrive; without the wait the empty list would prove
        // nothing.
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList());
        // The monitor is a local object, so the shared bloc is detached from it before it goes out
        // of scope.
        locator.get<UIBloc>()->watch(nullptr);
    }

    // A press cycles the column from the route's own sort, back to page 1.
    void sortKeysNavigate_data() {
        // Qt Test pairs this table with sortKeysNavigate by name and runs that slot once per row.
        // The "search" column leaves out the fixed tail, which the test appends.
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("search");
        // The cycle is unsorted, descending, ascending, unsorted. Here the first press gives desc,
        // page 3 falls back to 1 and the query "ana" is kept.
        QTest::newRow("name, unsorted") << "/settings/sellers?page=3&query=ana" << 0
                                        << "page=1&orderBy=Name&orderType=desc&query=ana";
        QTest::newRow("key, descending") << "/settings/sellers?orderBy=SellerKey&orderType=desc"
                                         << 1 << "page=1&orderBy=SellerKey&orderType=asc";
        // The last step of the cycle sends an empty orderType but still names the column in
        // orderBy.
        QTest::newRow("key, ascending") << "/settings/sellers?orderBy=SellerKey&orderType=asc" << 1
                                        << "page=1&orderBy=SellerKey&orderType=";
    }
    void sortKeysNavigate() {
        QFETCH(QString, route);
        QFETCH(int, column);
        QFETCH(QString, search);
        SellersScreen screen(_server);
        SellersPage *page = screen.open(route);
        // Drops the search that opening the route sent, so the comparison below sees the one
        // caused by the press.
        screen.takeSearches();
        SortIcon *sort = page->list()->table()->sortIcon(column);
        QVERIFY(sort);
        QTest::mouseClick(sort, Qt::LeftButton);
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{search + flags});
    }

    // The first page has no previous button, the last no next; paging keeps
    // what the server echoed.
    void pagingFollowsTheServersFlags() {
        SellersScreen screen(_server);
        screen.answerSellers(1, 2, "ana");
        SellersPage *page = screen.open("/settings/sellers?query=ana");
        NumberPagination *bar = page->list()->pagedTable()->pagination();
        QVERIFY(bar);
        QVERIFY(!bar->previousButton());
        QVERIFY(bar->nextButton());
        screen.takeSearches();
        // Registered before the click, since the click sends the search for page 2 and the new bar
        // is built from this reply.
        screen.answerSellers(2, 2, "ana");
        // Paging navigates to a new page object. The QPointer turns null when the old one is
        // deleted, which a plain pointer could not tell.
        const QPointer<SellersPage> first = page;
        QTest::mouseClick(bar->nextButton(), Qt::LeftButton);
        screen.settle();
        QTRY_VERIFY(first.isNull()); // the page it left has faded out
        QCOMPARE(screen.takeSearches(), QStringList{"page=2&query=ana" + flags});
        // The earlier bar belonged to the page that is now gone, so it is looked up again from the
        // page on display.
        bar = screen.content<SellersPage>()->list()->pagedTable()->pagination();
        QVERIFY(bar->previousButton());
        QVERIFY(!bar->nextButton());
    }

    // After a change the list shows page 1 of the search the route and the
    // search field still show: the list answers what the user had asked for.
    void createShowsTheMessageAndPageOneOfTheSearch() {
        SellersScreen screen(_server);
        // The reply says page 3 and echoes no query, yet the search after the change is expected
        // to be "page=1&query=ana". Its page number and text therefore can't come from this
        // metadata.
        screen.answerSellers(3, 4);
        const QString location = "/settings/sellers?page=3&query=ana";
        SellersPage *page = screen.open(location);
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/sellers/create"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(page->searchBar()->createButton(), Qt::LeftButton);
        QTRY_VERIFY(SellersScreen::dialogView<SellersForm>());
        DialogFrame *dialog = SellersScreen::dialog();
        QCOMPARE(dialog->findChild<QLabel *>("dialogTitle")->text(),
                 QStringLiteral("Create seller"));
        SellersForm *form = SellersScreen::dialogView<SellersForm>();
        QVERIFY(form->nameField()->text().isEmpty());
        // The key typed has six characters, "LPAZ12", and the posted body below holds five,
        // "LPAZ1": the form cuts the key before it is sent.
        fill(form, "Lucía Paz", "LPAZ12");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!SellersScreen::dialog());
        QTRY_VERIFY(screen.bars().contains("Seller created successfully"));
        screen.settle();
        QCOMPARE(screen.posted("/sellers/create"),
                 QByteArray(R"({"name":"Lucía Paz","sellerKey":"LPAZ1"})"));
        QCOMPARE(screen.takeSearches(), QStringList{"page=1&query=ana" + flags});
        // The refresh goes back to page 1 without navigating, so the address still says page=3.
        QCOMPARE(screen.router()->location(), location);
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("ana"));
    }

    void duplicateShowsTheTranslatedVerdictAndKeepsTheList() {
        SellersScreen screen(_server);
        SellersPage *page = screen.open();
        screen.takeSearches();
        // Status 406 on create is what the page turns into the "already exists" message; the body
        // of the reply is empty JSON and carries no text of its own.
        _server.on("POST", ServerSession::api("/sellers/create"), FakeAnswer::json(406, "{}"));
        QTest::mouseClick(page->searchBar()->createButton(), Qt::LeftButton);
        QTRY_VERIFY(SellersScreen::dialogView<SellersForm>());
        fill(SellersScreen::dialogView<SellersForm>(), "Ana Ruiz", "AR");
        QTest::mouseClick(SellersScreen::dialogView<SellersForm>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("This seller already exists"));
        // Waits before checking that no search was sent, so that a late refresh would still be
        // caught.
        screen.settle();
        QVERIFY(screen.takeSearches().isEmpty());
        QCOMPARE(TableReading::column(page->list()->table(), 0), sellerNames());
    }

    void editStartsFromTheSellerAndSendsItsId() {
        SellersScreen screen(_server);
        SellersPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/sellers/update"), FakeAnswer::json(200, "{}"));
        // Row 1 is Pedro, id 5. The id is not shown in the form or typed by the test, so finding 5
        // in the posted body proves it was carried over from the row.
        QTest::mouseClick(action(page->list()->table(), 1, "editButton"), Qt::LeftButton);
        QTRY_VERIFY(SellersScreen::dialogView<SellersForm>());
        SellersForm *form = SellersScreen::dialogView<SellersForm>();
        QCOMPARE(form->nameField()->text(), QStringLiteral("Pedro Andrés Villacís Cárdenas"));
        QCOMPARE(form->sellerKeyField()->text(), QStringLiteral("PV"));
        fill(form, "Pedro Villacís", "PVC");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Seller updated successfully"));
        screen.settle();
        QCOMPARE(screen.posted("/sellers/update"),
                 QByteArray(R"({"id":5,"name":"Pedro Villacís","sellerKey":"PVC"})"));
        QCOMPARE(screen.takeSearches(), QStringList{"page=1" + flags});
    }

    void failedEditShowsTheErrorAndKeepsTheList() {
        SellersScreen screen(_server);
        SellersPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/sellers/update"), FakeAnswer::json(500, "{}"));
        QTest::mouseClick(action(page->list()->table(), 0, "editButton"), Qt::LeftButton);
        QTRY_VERIFY(SellersScreen::dialogView<SellersForm>());
        // Saved without changing anything: the form still sends the update, and the 500 reply
        // leads to the error message.
        QTest::mouseClick(SellersScreen::dialogView<SellersForm>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Error updating the seller"));
        screen.settle();
        QVERIFY(screen.takeSearches().isEmpty());
        QCOMPARE(TableReading::column(page->list()->table(), 0), sellerNames());
    }

    // "Cancel" sends nothing; "Delete" sends the seller's id.
    void deleteAsksFirst() {
        SellersScreen screen(_server);
        SellersPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/sellers/delete"), FakeAnswer::json(200, "{}"));
        // Cancels first and confirms second on the same row. The button is looked up anew on each
        // pass, so the test does not rely on a pointer from before the dialog.
        for (const bool confirm : {false, true}) {
            screen.answerQuestion<DeleteConfirmation>(
                action(page->list()->table(), 0, "deleteButton"),
                {{}, "Do you want to delete Ana Ruiz?"}, confirm);
        }
        QTRY_VERIFY(screen.bars().contains("Seller deleted successfully"));
        QCOMPARE(screen.posted("/sellers/delete"), QByteArray(R"({"id":4})"));
    }

    // The info dialog opens for everyone; its buttons lead on to the other dialogs.
    void infoShowsTheSellerAndLeadsOn() {
        SellersScreen screen(_server);
        SellersPage *page = screen.open();
        tapRow(page->list()->table(), 0);
        QTRY_VERIFY(SellersScreen::dialogView<SellersFormReadOnly>());
        SellersFormReadOnly *form = SellersScreen::dialogView<SellersFormReadOnly>();
        QCOMPARE(form->nameEdit()->text(), QStringLiteral("Ana Ruiz"));
        QCOMPARE(form->sellerKeyEdit()->text(), QStringLiteral("AR"));
        QTest::mouseClick(form->deleteButton(), Qt::LeftButton);
        QTRY_VERIFY(SellersScreen::dialogView<DeleteConfirmation>());
        // The question takes the place of the info dialog instead of opening on top of it.
        QVERIFY(!SellersScreen::dialogView<SellersFormReadOnly>());
    }

    void grantsDecideTheButtons_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::newRow("all") << allGrants() << true << true << true;
        // The route grant stays in this row, because without it the page would be replaced by the
        // no-access view and there would be no buttons to check.
        QTest::newRow("none") << QStringList{"/settings/sellers"} << false << false << false;
        QTest::newRow("edit only")
            << QStringList{"/settings/sellers", "Action/sellers/edit"} << false << true << false;
        QTest::newRow("create and delete")
            << QStringList{"/settings/sellers", "Action/sellers/create", "Action/sellers/delete"}
            << true << false << true;
    }
    void grantsDecideTheButtons() {
        QFETCH(QStringList, grants);
        QFETCH(bool, create);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        SellersScreen screen(_server, grants);
        SellersPage *page = screen.open();
        QVERIFY(page);
        CustomDataTable *table = page->list()->table();
        // A button the user has no right to is absent, not disabled, so its lookup gives null. The
        // same grants are checked twice: in the table row and in the info dialog opened below.
        QCOMPARE(page->searchBar()->createButton() != nullptr, create);
        QCOMPARE(action(table, 0, "editButton") != nullptr, edit);
        QCOMPARE(action(table, 0, "deleteButton") != nullptr, remove);
        tapRow(table, 1);
        QTRY_VERIFY(SellersScreen::dialogView<SellersFormReadOnly>());
        SellersFormReadOnly *form = SellersScreen::dialogView<SellersFormReadOnly>();
        QCOMPARE(form->editButton() != nullptr, edit);
        QCOMPARE(form->deleteButton() != nullptr, remove);
    }

    // The search is posted all the same.
    void withoutTheRouteNoAccessStandsInItsPlace() {
        // A grant for another settings route, so the settings frame still opens and just its
        // content is exchanged for the no-access view.
        SellersScreen screen(_server, {"/settings/taxes"});
        screen.open("/settings/sellers?query=ana");
        auto *settings = screen.content<SettingsPage>();
        QVERIFY(settings);
        QVERIFY(qobject_cast<NoAccess *>(settings->content()));
        QVERIFY(!screen.content<SellersPage>());
        // The route names no page, so the search falls back to page 1.
        QCOMPARE(screen.takeSearches(), QStringList{"page=1&query=ana" + flags});
    }
};

// Supplies main() with the application object the widgets need and runs the slots. The moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestSellersPage)
#include "tst_sellers_page.moc"
