/*
 * Runs one set of test bodies over several list pages by putting each page behind an abstract
 * driver. Every `_data` slot fills the table with factories. The test body calls the row's factory
 * on the shared fake server, so each row gets its own screen, which is destroyed when the body
 * ends. Drivers add events straight to the page's holder, found through the locator, instead of
 * clicking buttons. Their effect arrives later, so the tests poll the widgets for it. Each test
 * calls `open()` before it asks the driver for anything else.
 */
#include "clients_screen.h"
#include "sample_clients.h"

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "ui/clients/client_form.h"
#include "ui/clients/client_form_read_only.h"
#include "ui/clients/clients_page.h"
#include "ui/clients/create_client_view.h"
#include "ui/sellers/sellers_form.h"
#include "ui/sellers/sellers_form_read_only.h"
#include "ui/sellers/sellers_page.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/paged_table.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

// What every list page does with its holder's states (ListBinding), run over
// each list page: the loading indicator, the dialog of each one-shot state, the
// message bar, and rows kept while a dialog opens. A page's own columns, grants
// and dialogs are tested in its own test; a new list page adds a row here.

namespace {
// One list page as the shared tests drive it, shown to a user granted everything.
class ListScreen {
public:
    // The tests hold drivers as `unique_ptr<ListScreen>`, so the derived screen is destroyed
    // through this base.
    virtual ~ListScreen() = default;
    virtual SignedInScreen &screen() = 0;
    virtual ListPage *open() = 0;
    // The search answers after `delayMs`, then the holder searches again.
    virtual void searchSlowly(int delayMs) = 0;
    // Asks the holder for "Info", "Create", "Update" or "Delete" of the first row.
    virtual void ask(const QString &dialog) = 0;
    // Whether that dialog is on show.
    virtual bool shows(const QString &dialog) const = 0;
    // Deletes the first row through the holder; the text of its success.
    virtual QString deleteFirst() = 0;

protected:
    // Whether the dialog on show has the title of the key `title`: the create
    // and edit dialogs of a page may share their form.
    static bool titled(const QString &title) {
        // Call this only after `dialogView()` has found a form: `dialog()` is null while nothing
        // shows, and the `&&` in both callers keeps `findChild()` from running on null.
        const auto *label = SignedInScreen::dialog()->findChild<QLabel *>("dialogTitle");
        // A missing label counts as "not this dialog", so a polling caller simply tries again.
        return label && label->text() == i18n(title);
    }
};

class ClientsListScreen : public ListScreen {
public:
    explicit ClientsListScreen(FakeServer &server)
        : _server(server)
        , _screen(server) {}

    SignedInScreen &screen() override { return _screen; }
    ListPage *open() override { return _screen.open()->list(); }
    // The slow answer must be registered before the event is added, or the search could be served
    // by the answer already in place.
    void searchSlowly(int delayMs) override {
        FakeAnswer slow = FakeAnswer::json(
            200, SampleClients::page(SampleClients::clients(), SampleClients::metadata(1, 1)));
        slow.delayMs = delayMs;
        _server.on("GET", ServerSession::api("/clients/"), slow);
        bloc()->add(SearchClientEvent(PaginationMetadataModel::initial()));
    }
    // Any name other than the first three means "Delete", here and in `shows()`, so a misspelt
    // name would test the delete dialog without complaint.
    void ask(const QString &dialog) override {
        const ClientModel first = SampleClients::clients().first();
        if (dialog == "Info")
            bloc()->add(ShowClientInfoEvent(first));
        else if (dialog == "Create")
            bloc()->add(ShowCreateClientEvent());
        else if (dialog == "Update")
            bloc()->add(ShowUpdateClientEvent(first));
        else
            bloc()->add(ShowDeleteClientEvent(first));
    }
    bool shows(const QString &dialog) const override {
        if (dialog == "Info")
            return SignedInScreen::dialogView<ClientFormReadOnly>();
        if (dialog == "Create")
            return SignedInScreen::dialogView<CreateClientView>();
        // The form's type alone does not settle it. The title keeps a create dialog that contains
        // a `ClientForm` from passing as the edit one.
        if (dialog == "Update")
            return SignedInScreen::dialogView<ClientForm>() && titled("Edit Client");
        return SignedInScreen::dialogView<DeleteConfirmation>();
    }
    // The returned text is what the test expects, not something read from the page. The message
    // itself appears only after the POST is answered, so the caller has to wait for it.
    QString deleteFirst() override {
        _server.on("POST", ServerSession::api("/clients/delete"), FakeAnswer::json(200, ""));
        bloc()->add(DeleteClientEvent(DeleteClientRequest{SampleClients::clients().first().id}));
        return QStringLiteral("Client deleted successfully.");
    }

private:
    // Looked up on each call, so the driver keeps no pointer to a holder that the registry may
    // replace.
    static ClientsBloc *bloc() { return locator.get<ClientsBloc>(); }

    FakeServer &_server;
    ClientsScreen _screen;
};

// Both the fake server's answer and the events of `SellersListScreen` use this list, so `first()`
// is a seller that the server has also sent.
const QList<SellerModel> sellers = {SampleClients::ana(), SampleClients::pedro()};

class SellersScreen : public SignedInScreen {
public:
    // The first search answer is in place before the window shows, so opening the page finds rows
    // without delay. The watch takes a lambda so that the handler count is read when asked for,
    // not once here.
    explicit SellersScreen(FakeServer &server)
        : SignedInScreen(server, {"/settings/sellers", "Action/sellers/create",
                                  "Action/sellers/edit", "Action/sellers/delete"}) {
        watch([] { return locator.get<SettingsSellersBloc>()->runningHandlers(); });
        answer(0);
        showWindow();
    }
    // Registers the same two sellers whatever the delay, so a slow search differs from the first
    // load only in its timing.
    void answer(int delayMs) {
        FakeAnswer page = FakeAnswer::json(
            200, SampleClients::sellersPage(sellers, SampleClients::metadata(1, 1)));
        page.delayMs = delayMs;
        _server.on("GET", ServerSession::api("/sellers/search/"), page);
    }
    SellersPage *open() {
        goTo(SellersPage::route);
        return content<SellersPage>();
    }
};

class SellersListScreen : public ListScreen {
public:
    explicit SellersListScreen(FakeServer &server)
        : _server(server)
        , _screen(server) {}

    SignedInScreen &screen() override { return _screen; }
    ListPage *open() override { return _screen.open()->list(); }
    void searchSlowly(int delayMs) override {
        _screen.answer(delayMs);
        bloc()->add(SearchSellersEvent(PaginationMetadataModel::initial()));
    }
    void ask(const QString &dialog) override {
        const SellerModel first = sellers.first();
        if (dialog == "Info")
            bloc()->add(ShowSellerInfoEvent(first));
        else if (dialog == "Create")
            bloc()->add(ShowCreateSellerEvent());
        else if (dialog == "Update")
            bloc()->add(ShowUpdateSellerEvent(first));
        else
            bloc()->add(ShowDeleteSellerEvent(first));
    }
    bool shows(const QString &dialog) const override {
        if (dialog == "Info")
            return SignedInScreen::dialogView<SellersFormReadOnly>();
        // Create and edit share `SellersForm`, so only the title tells them apart: with "Edit
        // Seller" on show, asking for "Create" gives false.
        if (dialog == "Create" || dialog == "Update")
            return SignedInScreen::dialogView<SellersForm>() &&
                   titled(dialog == "Create" ? "Create Seller" : "Edit Seller");
        return SignedInScreen::dialogView<DeleteConfirmation>();
    }
    // This text has no full stop at the end, unlike the clients' one. The test looks it up exactly
    // as given here.
    QString deleteFirst() override {
        _server.on("POST", ServerSession::api("/sellers/delete"), FakeAnswer::json(200, "{}"));
        bloc()->add(DeleteSellerEvent(DeleteSellerRequest{sellers.first().id}));
        return QStringLiteral("Seller deleted successfully");
    }

private:
    static SettingsSellersBloc *bloc() { return locator.get<SettingsSellersBloc>(); }

    FakeServer &_server;
    SellersScreen _screen;
};

using ScreenFactory = std::function<std::unique_ptr<ListScreen>(FakeServer &)>;
} // namespace

// Lets a test table column hold a factory. The macro specialises a Qt template, so it has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(ScreenFactory)

class TestListPages : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

    // `QFETCH` reads the current row, so this works only inside a test whose `_data` slot called
    // `addPages()`. The caller owns the screen and must keep it for as long as it uses the page.
    std::unique_ptr<ListScreen> screen() {
        QFETCH(ScreenFactory, make);
        return make(_server);
    }
    // Rows hold factories, not screens, because Qt fills the whole table before running the first
    // row, and ready screens would all exist at once. The explicit `ScreenFactory(...)` is needed
    // because a bare lambda has its own type, which would not match the column's.
    static void addPages() {
        QTest::addColumn<ScreenFactory>("make");
        QTest::newRow("clients") << ScreenFactory(
            [](FakeServer &server) { return std::make_unique<ClientsListScreen>(server); });
        QTest::newRow("sellers") << ScreenFactory(
            [](FakeServer &server) { return std::make_unique<SellersListScreen>(server); });
    }

private Q_SLOTS:
    // The language is fixed to English because `deleteFirst()` returns English literals to compare
    // with.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void loadingGivesWayToTheIndicator_data() { addPages(); }
    void loadingGivesWayToTheIndicator() {
        const auto list = screen();
        ListPage *page = list->open();
        // The 300 ms delay is the window in which the loading state can be seen. The two checks
        // after the first wait must also run within it, before the answer brings the table and
        // pagination back.
        list->searchSlowly(300);
        QTRY_VERIFY(page->isLoading());
        QVERIFY(page->loadingWidget()->isVisible());
        QVERIFY(!page->pagedTable()->pagination());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading(), 3000);
        QVERIFY(page->table()->isVisible());
        QVERIFY(page->pagedTable()->pagination());
    }

    // Each one-shot state opens its dialog, and the same request opens it again.
    void oneShotStatesOpenTheirDialogs_data() { addPages(); }
    void oneShotStatesOpenTheirDialogs() {
        const auto list = screen();
        list->open();
        for (const QString dialog : {"Info", "Info", "Create", "Update", "Delete"}) {
            list->ask(dialog);
            QTRY_VERIFY2(list->shows(dialog), qPrintable(dialog));
            SignedInScreen::dialog()->close();
            // Waiting for the dialog to go matters for the repeated "Info": otherwise the first
            // dialog, still closing, could satisfy the second check.
            QTRY_VERIFY(!SignedInScreen::dialog());
        }
    }

    // A dialog opening leaves the rows as they were (their cell widgets live on).
    void dialogKeepsTheRows_data() { addPages(); }
    void dialogKeepsTheRows() {
        const auto list = screen();
        ListPage *page = list->open();
        CustomDataTable *table = page->table();
        // The last column holds the row's action widgets; with six columns, for example, this is
        // index 5.
        const int actions = table->model()->columnCount() - 1;
        // A `QPointer` turns null when its widget is deleted, so rebuilding the row would show up
        // below even if a new widget took the same place.
        const QPointer<QWidget> cell = table->indexWidget(table->model()->index(0, actions));
        QVERIFY(cell);
        list->ask("Update");
        QTRY_VERIFY(list->shows("Update"));
        QVERIFY(cell);
        // Being alive is not enough: the table must still show this same widget in the cell.
        QCOMPARE(table->indexWidget(table->model()->index(0, actions)), cell.data());
    }

    // The holder's message state reaches the message bar.
    void messageStateShowsTheMessageBar_data() { addPages(); }
    void messageStateShowsTheMessageBar() {
        const auto list = screen();
        list->open();
        const QString message = list->deleteFirst();
        // The delete passes through the holder and the server first, so the bar is polled for.
        QTRY_VERIFY(list->screen().bars().contains(message));
    }
};

QTEST_MAIN(TestListPages)
#include "tst_list_pages.moc"
