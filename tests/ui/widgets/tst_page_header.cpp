/*
 * Runs a page header, its user menu, clock and connection sign, and the guard that questions
 * closing the window, against a fake HTTP server that lives for the whole run. Except for the name
 * table and the photo upload, the tests first make a ServerSession, which readies the locator,
 * then store a token pair if they need one, and only then build the widgets, because a header
 * takes its context from the locator. Results are read from the widgets, from the requests the
 * server recorded and from the credentials left in the vault. Answers arrive through the event
 * loop, so checks that depend on one retry with the QTRY macros, while plain checks state what
 * must hold at once.
 */
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/connection/connection_monitor.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "sample_records.h"
#include "server/account/auth_repository.h"
#include "server/network/network_access.h"
#include "server/vault/database_service.h"
#include "server/vault/memory_credential_store.h"
#include "server_session.h"

#include "program_window.h"
#include "registered.h"
#include "test_context.h"
#include "test_vault.h"
#include "ui/shared/connection/connection_indicator.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/window_close_guard.h"
#include "ui/shared/header/clock.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/header/user_pop_up.h"
#include "ui/shared/navigation/router.h"

#include <QAction>
#include <QBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <QToolButton>
#include <QWidgetAction>
#include <memory>

namespace {
// The same strings serve to set an answer and to look up the recorded requests, so a path that
// differs from what the client calls would show up as a count of zero.
const QString currentUserPath = QStringLiteral("/api/v1/authentication/CurrentUser");
const QString logoutPath = QStringLiteral("/api/v1/authentication/logout");

// Starts from the empty model so that only the name and photo differ between cases. The photo
// stays optional because a missing one and an empty string are separate inputs that must give the
// same result.
CurrentUserModel userNamed(const QString &name, const std::optional<QString> &photo) {
    CurrentUserModel user = CurrentUserModel::empty();
    user.user.name = name;
    user.user.photo = photo;
    return user;
}

// Both casts are unchecked: the action must be a QWidgetAction whose default widget is a QLabel. A
// menu line built from another widget needs a change here first.
QString entryText(QAction *action) {
    return static_cast<QLabel *>(static_cast<QWidgetAction *>(action)->defaultWidget())->text();
}

// The profile holder, switched by the test.
class TestSettingsUserBloc : public SettingsUserBloc {
public:
    // Emits the states directly, so a test can hold the upload open as long as it likes without
    // sending a picture. Any state other than UpdateUserPhoto stands for "not uploading"; the
    // plain base state is used for that.
    void setUploading(bool uploading) {
        if (uploading)
            emitState(UpdateUserPhoto{});
        else
            emitState(SettingsUserStates{});
    }
};

// A window holding a page with a header, as the home frame shows one.
struct HeaderWindow {
    // Declared before the header pointer and owning it through Qt's parent link, so the header
    // dies with the window and must not be deleted through this struct.
    QWidget window;
    PageHeader *header;
    // Shows the window at once, so the locator must be filled before this runs. Tests therefore
    // declare their session first, which also means that the window is destroyed before the
    // session when the test ends.
    explicit HeaderWindow(int width, const QString &title = QStringLiteral("Clients")) {
        auto *layout = new QVBoxLayout(&window);
        header =
            new PageHeader(TestContext::of(locator),
                           QStringLiteral(":/assets/icons/navigation/people.svg"), title, &window);
        layout->addWidget(header);
        // The stretch takes the spare height of the 700 pixel window, which keeps the header at
        // the top instead of letting it spread.
        layout->addStretch();
        window.resize(width, 700);
        window.show();
    }
};
} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to get the rows for the test of the same name. The order matters here, as the note above
// the clock tests tells.
class TestPageHeader : public QObject {
    Q_OBJECT
private:
    FakeServer server;
    QJsonObject sampleUser;

    // Reads sampleUser at the time of the call, so initTestCase() must have filled it. A test that
    // wants another user sets its own answer after this one.
    void answerCurrentUser() {
        server.on("GET", currentUserPath, FakeAnswer::json(200, SampleRecords::text(sampleUser)));
    }
    // The delay is chosen against the client's patience: 8000 ms outlasts what the closing window
    // will wait, while 300 ms is just long enough to destroy the window before the answer comes.
    void answerLogoutAfter(int milliseconds) {
        FakeAnswer late = FakeAnswer::json(200, "{}");
        late.delayMs = milliseconds;
        server.on("POST", logoutPath, late);
    }
    // Counts since the last clearRequests(), thus since the start of the current test or data row.
    int currentUserRequests() const {
        return int(server.requestsTo("GET", currentUserPath).size());
    }

private Q_SLOTS:
    // Runs once, ahead of the first init(), which needs both the running server and the sample
    // user. The language is fixed to English so that texts do not depend on the machine's own
    // setting.
    void initTestCase() {
        QVERIFY(server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        sampleUser = SampleRecords::currentUser();
    }
    // Runs before each test and each data row. The current-user answer is set again because some
    // tests replace it, with a 500 or with other grants. The logout answer is not restored here,
    // so tests that check what a sign-out does on the server set their own.
    void init() {
        server.clearRequests();
        answerCurrentUser();
    }

    // The photo column is a plain string and cannot say "no photo at all"; the test adds that case
    // itself for every row.
    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("defaultPicture");
        // Only the first two words count, and their letters are put in upper case: "ana maría
        // lópez" gives "AM", not "AML" or "am".
        QTest::newRow("three words") << "ana maría lópez"
                                     << "" << QString::fromUtf8("AM") << true;
        // A single word gives no initials at all rather than one letter, though the default
        // picture is still used.
        QTest::newRow("one word") << "Ana"
                                  << ""
                                  << "" << true;
        // Blanks are not collapsed: the second one directly after the first leaves the initials
        // empty, where "Ana Lopez" with one blank gives "AL".
        QTest::newRow("two blanks after the first word") << "Ana  Lopez"
                                                         << ""
                                                         << "" << true;
        QTest::newRow("leading blank") << " Ana Lopez"
                                       << ""
                                       << "" << true;
        // The name alone would give "AL", as in the next row; the photo is what empties the
        // initials and turns the default picture off.
        QTest::newRow("with a photo") << "Ana Lopez"
                                      << "https://x.test/a.png"
                                      << "" << false;
        QTest::newRow("empty photo counts as none") << "Ana Lopez"
                                                    << ""
                                                    << "AL" << true;
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, photo);
        QFETCH(QString, expected);
        QFETCH(bool, defaultPicture);
        const CurrentUserModel user = userNamed(name, photo);
        QCOMPARE(UserPopUp::initials(user), expected);
        QCOMPARE(UserPopUp::usesDefaultPicture(user), defaultPicture);
        // Whatever the row's photo, the same name without one must fall back to the default
        // picture. For the row with a photo this shows that the photo, not the name, decides.
        QVERIFY(UserPopUp::usesDefaultPicture(userNamed(name, std::nullopt)));
    }

    // Follows one answer to all the places it must reach: the account holder's memory, the stored
    // user and company data, the avatar's tooltip and the menu. The expected name is taken from
    // the sample that the server sent, so the sample can change without touching the test.
    void headerFetchesTheCurrentUserIntoMemoryAndVault() {
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        HeaderWindow shown(1200);
        QCOMPARE(shown.header->title()->text(), i18n("Clients"));
        QVERIFY(!shown.header->icon()->pixmap().isNull());
        QVERIFY(shown.header->clock());

        // Kept as a reference, since the fetch has not been answered yet and the later reads must
        // see the new value.
        const CurrentUserData &userData = locator.get<AuthBloc>()->userData();
        QTRY_VERIFY(!userData.get().user.name.isEmpty());
        // Counted only after the name has arrived, so the one request is the one that was
        // answered. A second count would mean that the header fetches twice for one showing.
        QCOMPARE(currentUserRequests(), 1);
        const QString expectedName = sampleUser.value("user").toObject().value("name").toString();
        QCOMPARE(userData.get().user.name, expectedName);
        // A DatabaseService of its own, apart from the registered one, so what it returns has to
        // come from the stored data and not from an object the header used.
        DatabaseService vault;
        QCOMPARE(vault.getUserInformation().value("name").toString(), expectedName);
        QVERIFY(!vault.getCompanyInformation().isEmpty());

        UserPopUp *popUp = shown.header->userPopUp();
        // The same "name - company" line serves as the tooltip and as the start of the first menu
        // entry, which adds the workstation on a second line.
        const QString line =
            userData.get().user.name + QStringLiteral(" - ") + userData.get().user.company.name;
        QCOMPARE(popUp->avatar()->toolTip(), line);
        QCOMPARE(popUp->entries().size(), 3);
        QCOMPARE(entryText(popUp->entries().at(0)), line + u'\n' + userData.get().user.workstation);
        QCOMPARE(entryText(popUp->entries().at(1)), i18n("User config"));
        QCOMPARE(entryText(popUp->entries().at(2)), i18n("logout"));
    }

    // The user's own settings are offered to a role granted their page only.
    void userSettingsAreOfferedWhenGranted_data() {
        QTest::addColumn<QJsonArray>("grants");
        QTest::addColumn<bool>("offered");
        QTest::newRow("granted") << QJsonArray{"/home/orders", "/settings/user"} << true;
        QTest::newRow("not granted") << QJsonArray{"/home/orders", "/settings/general"} << false;
    }
    void userSettingsAreOfferedWhenGranted() {
        QFETCH(QJsonArray, grants);
        QFETCH(bool, offered);
        // A copy, so the changed grants stay out of sampleUser, which init() sends again for the
        // next row.
        QJsonObject user = sampleUser;
        user.insert("roleRoutes", grants);
        server.on("GET", currentUserPath, FakeAnswer::json(200, SampleRecords::text(user)));
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        HeaderWindow shown(1200);
        // The request being recorded does not mean its answer has been handled. The visibility of
        // the entry is therefore waited for on the next lines rather than read once.
        QTRY_COMPARE(currentUserRequests(), 1);
        UserPopUp *popUp = shown.header->userPopUp();
        QTRY_COMPARE(popUp->entries().at(1)->isVisible(), offered);
        // As the user sees it: the menu's lines.
        QTest::mouseClick(popUp->avatar(), Qt::LeftButton);
        QTRY_VERIFY(popUp->menu()->isVisible());
        QStringList lines;
        for (QAction *entry : popUp->menu()->actions()) {
            auto *line = static_cast<QWidgetAction *>(entry)->defaultWidget();
            if (line->isVisible())
                lines << static_cast<QLabel *>(line)->text();
        }
        QCOMPARE(lines.contains(i18n("User config")), offered);
        QVERIFY(lines.contains(i18n("logout")));
        popUp->menu()->close();
    }

    // A failed fetch must report once and change nothing: the user set beforehand stays in memory,
    // and the avatar shows the initials of that user, "Known User" giving "KU".
    void failedFetchShowsItsTextAndKeepsTheOldUser() {
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        CurrentUserModel known = userNamed(QStringLiteral("Known User"), std::nullopt);
        locator.get<AuthBloc>()->userData().set(known);
        server.on("GET", currentUserPath, FakeAnswer::json(500, "{}"));
        QStringList errors;
        // Listening starts before the header is built so that its error cannot be missed. The cast
        // picks out error states, as the holder emits others too, and the count of exactly one
        // also catches a message shown twice.
        locator.get<UIBloc>()->listen(this, [&errors](const UIBloc::StatePtr &state) {
            if (const auto *error = dynamic_cast<const ui::Error *>(state.get()))
                errors << error->message;
        });
        HeaderWindow shown(1200);
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(!errors.first().isEmpty());
        QCOMPARE(locator.get<AuthBloc>()->userData().get(), known);
        QCOMPARE(shown.header->userPopUp()->shownInitials(), QStringLiteral("KU"));
    }

    // Uses a real Router instead of HeaderWindow because the last step checks where the settings
    // entry leads. The entries are addressed by position: 0 is the user's line, 1 the settings, 2
    // the sign-out.
    void menuEntries() {
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        std::vector<Route> routes;
        routes.push_back(Route::page(QStringLiteral("/home/clients"), [](const RouterState &) {
            auto page = std::make_unique<QWidget>();
            auto *layout = new QVBoxLayout(page.get());
            layout->addWidget(new PageHeader(TestContext::of(locator),
                                             QStringLiteral(":/assets/icons/navigation/people.svg"),
                                             QStringLiteral("Clients"), page.get()));
            return page;
        }));
        routes.push_back(Route::of<QLabel>(QStringLiteral("/settings/user")));
        // Returning nullopt names no other location, so each go() in this test ends at the path it
        // was given.
        Router router(
            std::move(routes), [](const RouterState &, QWidget *) { return std::nullopt; },
            [](const RouterState &) { return std::make_unique<QLabel>(); });
        router.resize(1200, 700);
        router.show();
        router.go(QStringLiteral("/home/clients"));
        QTRY_VERIFY(router.currentPage());
        UserPopUp *popUp = router.currentPage()->findChild<UserPopUp *>();
        QVERIFY(popUp);
        QTRY_COMPARE(currentUserRequests(), 1);
        // Spied on only after the header's fetch has gone out, so nothing from its start is
        // counted. The zero below then belongs to the first entry alone, and the one after it to
        // the sign-out.
        QSignalSpy added(locator.get<AuthBloc>(), &BlocBase::eventAdded);

        // The user's line closes the menu and does nothing else.
        popUp->openMenu();
        QTRY_VERIFY(popUp->menu()->isVisible());
        popUp->entries().at(0)->trigger();
        QVERIFY(!popUp->menu()->isVisible());
        QCOMPARE(router.location(), QStringLiteral("/home/clients"));
        QCOMPARE(added.size(), 0);

        // Sign out posts the sign-out to the account holder.
        popUp->openMenu();
        popUp->entries().at(2)->trigger();
        QCOMPARE(added.size(), 1);
        // The signal carries the event's type name as bytes. Comparing it with typeid of
        // LogoutEvent tells which event was posted without needing the event object itself.
        QCOMPARE(added.first().first().toByteArray(), QByteArray(typeid(LogoutEvent).name()));

        // The user's settings.
        popUp->entries().at(1)->trigger();
        QTRY_COMPARE(router.location(), QStringLiteral("/settings/user"));
    }

    // The blocs are registered by hand because the profile holder must be the test's own, whose
    // upload state can be switched. While it uploads, the popup shows progress and asks the server
    // nothing; the end of the upload brings the second fetch.
    void uploadingAPhotoShowsProgressAndFetchesNothing() {
        TestVault vault;
        DatabaseService database;
        QCoro::waitFor(database.initDatabase());
        database.setCustomApiUrl(server.url());
        QCoro::waitFor(
            database.setCredentials(TokenModel{QStringLiteral("t"), QStringLiteral("r")}));
        // AuthBloc takes the UIBloc and the DatabaseService by dereferenced pointer, so both must
        // be registered before it and stay alive as long as it does.
        UIBloc *ui = locator.registerSingleton<UIBloc>(std::make_unique<UIBloc>());
        DatabaseService *registered =
            locator.registerSingleton<DatabaseService>(std::make_unique<DatabaseService>());
        locator.registerSingleton<AuthBloc>(
            std::make_unique<AuthBloc>(*ui, *registered, registeredIn<FeaturePages>(locator),
                                       std::make_shared<AuthRepository>()));
        // The locator takes ownership below; this raw pointer is kept to switch the state and is
        // valid until locator.reset().
        auto *profile = new TestSettingsUserBloc;
        locator.registerSingleton<SettingsUserBloc>(std::unique_ptr<SettingsUserBloc>(profile));
        {
            HeaderWindow shown(1200);
            UserPopUp *popUp = shown.header->userPopUp();
            QTRY_COMPARE(currentUserRequests(), 1);
            QVERIFY(!popUp->showsProgress());

            profile->setUploading(true);
            QVERIFY(popUp->showsProgress());
            // Proving that nothing happens needs time for it to happen: a wrongly sent request
            // would reach the server within this wait and raise the count to 2.
            QTest::qWait(100);
            QCOMPARE(currentUserRequests(), 1);

            // The upload is done: the avatar is back and the user is fetched again.
            profile->setUploading(false);
            QVERIFY(!popUp->showsProgress());
            QTRY_COMPARE(currentUserRequests(), 2);
        }
        NetworkAccess::endPendingCalls();
        locator.reset();
    }

    void quitAsksThenSignsOutWithTheStoredTokenBeforeClearing() {
        ServerSession session(server);
        session.storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        // What the vault held when the server heard of the sign-out.
        QString refreshInVault;
        // Runs while the sign-out request is being answered, so it records the vault at exactly
        // that moment. Looking after the window has closed would find it empty and say nothing
        // about the order.
        server.on("POST", logoutPath, [&](const FakeRequest &) {
            refreshInVault =
                session.vault().credentials().entries().value(DatabaseService::userRefreshTokenKey);
            return FakeAnswer::json(200, "{}");
        });
        HeaderWindow shown(1200);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        WindowCloseGuard *guard = WindowCloseGuard::find(&shown.window);
        QVERIFY(guard);
        QVERIFY(guard->asksBeforeClosing());

        // "No" keeps the window.
        shown.window.close();
        // close() is refused at once, and the question appears a little later, hence a plain check
        // here and a retried one for the dialog.
        QVERIFY(shown.window.isVisible());
        QTRY_VERIFY(guard->quitDialog());
        QPushButton *no = guard->quitDialog()->findChild<QPushButton *>(QStringLiteral("no"));
        QCOMPARE(no->text(), i18n("No"));
        QTest::mouseClick(no, Qt::LeftButton);
        QTRY_VERIFY(!guard->quitDialog());
        QVERIFY(shown.window.isVisible());
        QVERIFY(server.requestsTo("POST", logoutPath).isEmpty());

        // "Yes": the server hears the stored refresh token, then the vault is cleared.
        shown.window.close();
        QTRY_VERIFY(guard->quitDialog());
        QPushButton *yes = guard->quitDialog()->findChild<QPushButton *>(QStringLiteral("yes"));
        QCOMPARE(yes->text(), i18n("Yes"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(!shown.window.isVisible());
        // The request's body proves which token was sent, and refreshInVault that it was still
        // stored when the server heard of it. Clearing first would leave nothing to send and would
        // fail both checks.
        const QList<FakeRequest> logouts = server.requestsTo("POST", logoutPath);
        QCOMPARE(logouts.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(logouts.first().body).object().value("refreshToken"),
                 QJsonValue(QStringLiteral("refresh-1")));
        QCOMPARE(refreshInVault, QStringLiteral("refresh-1"));
        QVERIFY(session.vault().credentials().entries().isEmpty());
        QCOMPARE(session.storedPair().refreshToken, QString());
    }

    // The server answers after 8 seconds, yet the window must be gone within 6, so it can only
    // close if the wait has a limit of its own. The credentials are cleared even though no answer
    // has come.
    void quitDoesNotWaitLongForAnUnansweringServer() {
        ServerSession session(server);
        session.storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        answerLogoutAfter(8000);
        HeaderWindow shown(1200);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        WindowCloseGuard *guard = WindowCloseGuard::find(&shown.window);
        shown.window.close();
        QTRY_VERIFY(guard->quitDialog());
        QTest::mouseClick(guard->quitDialog()->findChild<QPushButton *>(QStringLiteral("yes")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.window.isVisible(), 6000);
        QVERIFY(session.vault().credentials().entries().isEmpty());
    }

    // At 500 pixels the guard signs out without a question, where at 1200 it asks. A retried check
    // could miss a dialog that opens and goes again, so its absence is checked directly after
    // close().
    void narrowWindowSignsOutWithoutAsking() {
        ServerSession session(server);
        session.storePair(QStringLiteral("access-2"), QStringLiteral("refresh-2"));
        server.on("POST", logoutPath, FakeAnswer::json(200, "{}"));
        HeaderWindow shown(500);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        WindowCloseGuard *guard = WindowCloseGuard::find(&shown.window);
        QVERIFY(guard);
        QVERIFY(!guard->asksBeforeClosing());
        shown.window.close();
        QVERIFY(!guard->quitDialog());
        QTRY_VERIFY(!shown.window.isVisible());
        // The sign-out forgets the credentials once the server has answered.
        QTRY_COMPARE(server.requestsTo("POST", logoutPath).size(), 1);
        QTRY_VERIFY(session.vault().credentials().entries().isEmpty());
    }

    // The window is destroyed while the server is still to answer: the sign-out
    // ends all the same and calls back into nothing.
    void aWindowGoneWhileSigningOutIsLeftAlone() {
        ServerSession session(server);
        session.storePair(QStringLiteral("access-3"), QStringLiteral("refresh-3"));
        answerLogoutAfter(300);
        auto shown = std::make_unique<HeaderWindow>(500);
        QVERIFY(QTest::qWaitForWindowExposed(&shown->window));
        shown->window.close();
        // Makes sure the sign-out is still running when the window is destroyed on the next line.
        // Had it already ended, the rest would pass without testing anything.
        QVERIFY(WindowCloseGuard::find(&shown->window)->isSigningOut());
        shown.reset();
        QTRY_COMPARE(server.requestsTo("POST", logoutPath).size(), 1);
        QTRY_VERIFY(session.vault().credentials().entries().isEmpty());
    }

    // Width decides only until the question is due: a window that starts at 500 pixels never asks,
    // but one shown at 1200 with a header keeps asking after it shrinks to 500.
    void questionStaysOnceAskedWhenTheWindowNarrows() {
        ServerSession session(server);
        HeaderWindow shown(1200);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.window.resize(500, 700);
        // Lets the event loop deliver the resize, so the guard has had its chance to change its
        // mind before it is checked.
        QTest::qWait(20);
        QVERIFY(WindowCloseGuard::find(&shown.window)->asksBeforeClosing());
    }

    // Pages are made anew at each visit, each with its header: the window's
    // guard lets the gone ones go rather than keep one for every page shown.
    void headersOfPagesGoneAreLetGo() {
        ServerSession session(server);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Returns null if the header is not visible before the wait runs out. A header has to be
        // really shown, because one that never appeared might not be counted by the guard and the
        // test would prove little.
        const auto showHeader = [&] {
            auto *header = new PageHeader(TestContext::of(locator),
                                          QStringLiteral(":/assets/icons/navigation/people.svg"),
                                          QStringLiteral("Clients"), &window);
            layout->addWidget(header);
            return QTest::qWaitFor([header] { return header->isVisible(); }) ? header : nullptr;
        };
        // Twenty headers are shown and deleted and one more is left standing, so the guard has met
        // 21 and must hold 1.
        for (int visit = 0; visit < 20; ++visit) {
            PageHeader *header = showHeader();
            QVERIFY(header);
            delete header;
        }
        QVERIFY(showHeader());
        WindowCloseGuard *guard = WindowCloseGuard::find(&window);
        QVERIFY(guard);
        QCOMPARE(guard->heldHeaders(), 1);
        // The headers may have left fetches under way, and those are ended before the window and
        // the session go.
        NetworkAccess::endPendingCalls();
    }

    // The guard comes with a header. Without one, find() returns null and close() takes effect at
    // once, at a width where a header would have made it ask.
    void windowWithoutHeaderClosesAsUsual() {
        ServerSession session(server);
        QWidget window;
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!WindowCloseGuard::find(&window));
        window.close();
        QVERIFY(!window.isVisible());
    }

    // Esc, Alt+Left and the Back key on a page with a header ask first, in the
    // user's language: titled "Sign out", "Quit" as the text, "No" before
    // "Yes". "Yes" goes back (to the welcome page when no page was shown
    // before) and signs nobody out; "No" or Esc on the question stays.
    void wayBackAsksFirst_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pageBefore");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("location");
        QTest::newRow("Esc, Yes") << "en" << int(Qt::Key_Escape) << 0 << true << "yes"
                                  << "/before";
        QTest::newRow("Alt+Left, No")
            << "en" << int(Qt::Key_Left) << int(Qt::AltModifier) << true << "no"
            << "/headed";
        QTest::newRow("Back key, Esc on the question")
            << "en" << int(Qt::Key_Back) << 0 << true << "escape"
            << "/headed";
        // Key 0: the mouse's back button, over the search field.
        QTest::newRow("mouse back button, Yes") << "en" << 0 << 0 << true << "yes"
                                                << "/before";
        QTest::newRow("Spanish, Esc, Yes, first page")
            << "es" << int(Qt::Key_Escape) << 0 << false << "yes"
            << "/";
    }
    void wayBackAsksFirst() {
        QFETCH(QString, language);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pageBefore);
        QFETCH(QString, answer);
        QFETCH(QString, location);
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        // Set before the page is built, so the header's texts and the i18n() calls in the checks
        // use the same language.
        Localization::instance().setLanguage(language);
        QWidget window;
        window.resize(1200, 700);
        const auto plain = [](const RouterState &) { return std::make_unique<QLabel>("plain"); };
        // Owned by the window through its parent argument. No layout manages it, so it is given
        // the window's size by hand.
        auto *router = new Router(
            {Route::page("/", plain), Route::page("/before", plain),
             Route::page("/headed",
                         [](const RouterState &) {
                             auto page = std::make_unique<QWidget>();
                             auto *layout = new QVBoxLayout(page.get());
                             layout->addWidget(new PageHeader(
                                 TestContext::of(locator),
                                 QStringLiteral(":/assets/icons/navigation/people.svg"),
                                 QStringLiteral("Clients")));
                             // Where a list page's search field has the keys.
                             layout->addWidget(new QLineEdit);
                             return page;
                         })},
            [](const RouterState &, QWidget *) { return std::optional<QString>(); }, plain,
            &window);
        router->resize(window.size());
        window.show();
        // Key presses and focus need an active window; being visible is not enough for the field
        // to take the focus below.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (pageBefore)
            router->go(QStringLiteral("/before"));
        router->go(QStringLiteral("/headed"));
        // The change of page is animated, so the new page is searched and given the focus only
        // after the fade has ended.
        QVERIFY(ProgramWindow::waitForFades(router));
        auto *field = router->currentPage()->findChild<QLineEdit *>();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        UserPopUp *popUp = router->currentPage()->findChild<UserPopUp *>();

        // Sends the row's gesture to a given widget, so the same one can be aimed first at the
        // search field and later at the window behind the open question.
        const auto wayBack = [key, modifiers](QWidget *where) {
            if (key == 0)
                QTest::mouseClick(where, Qt::BackButton);
            else
                QTest::keyClick(where, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        wayBack(field);
        QTRY_VERIFY(popUp->backQuestion());
        QDialog *question = popUp->backQuestion();
        QVERIFY(QTest::qWaitForWindowActive(question));
        QCOMPARE(question->findChild<QLabel *>("questionTitle")->text(), i18n("Sign out"));
        QCOMPARE(question->findChild<QLabel *>("questionText")->text(), i18n("Quit"));
        // i18n() would agree with the dialog even if the language change had no effect on either.
        // The literal Spanish text shows that the translation was really used.
        if (language == "es")
            QCOMPARE(question->findChild<QLabel *>("questionTitle")->text(),
                     QString::fromUtf8("Cerrar sesión"));
        auto *no = question->findChild<QPushButton *>("no");
        auto *yes = question->findChild<QPushButton *>("yes");
        QCOMPARE(no->text(), i18n("No"));
        QCOMPARE(yes->text(), i18n("Yes"));
        // Both positions are mapped to the dialog, because x() alone is relative to each button's
        // own parent and could not be compared if the parents differ.
        QVERIFY(no->mapTo(question, QPoint()).x() < yes->mapTo(question, QPoint()).x());
        // The page's keys wait while the question is open: one question at a time.
        wayBack(&window);
        QCOMPARE(window.findChildren<CustomDialogGeneral *>().size(), 1);

        // Becomes null when the dialog is deleted, so the wait below asks for its destruction and
        // not merely for it to be hidden. The raw pointers to the dialog and its buttons must not
        // be used after that.
        const QPointer<QDialog> shown(question);
        if (answer == "yes")
            QTest::mouseClick(yes, Qt::LeftButton);
        else if (answer == "no")
            QTest::mouseClick(no, Qt::LeftButton);
        else
            QTest::keyClick(question, Qt::Key_Escape);
        QTRY_VERIFY(shown.isNull());
        QTRY_COMPARE(router->location(), location);
        QVERIFY(ProgramWindow::waitForFades(router));
        // No sign-out of this session; one that an earlier test's window left
        // on its way may still arrive on a busy machine, with its own token.
        for (const FakeRequest &logout : server.requestsTo("POST", logoutPath))
            QVERIFY2(!logout.body.contains("\"r\""), logout.body.constData());
        // Going back must leave the stored pair alone, so the token put in at the start is still
        // there, whatever the answer was.
        QCOMPARE(session.storedPair().refreshToken, QStringLiteral("r"));
        // Localization is one shared instance and init() does not reset it, so the language of
        // this row is put back for the tests that follow.
        Localization::instance().setLanguage(QStringLiteral("en"));
    }

    // Last: these leave the current user in memory.
    // The clock gives way on a narrow window: never over the title, the
    // avatar always there.
    void clockGivesWayToTheTitle_data() {
        // Three stages as the room shrinks: the full clock at 1200, a compact one at 430, none at
        // 300. The compact flag stays true in the last case although the clock is hidden.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<bool>("compact");
        QTest::newRow("desktop") << 1200 << true << false;
        QTest::newRow("narrow") << 430 << true << true;
        QTest::newRow("very narrow") << 300 << false << true;
    }
    void clockGivesWayToTheTitle() {
        QFETCH(int, width);
        QFETCH(bool, clock);
        QFETCH(bool, compact);
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        HeaderWindow shown(width);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        PageHeader *header = shown.header;
        QTRY_COMPARE(header->clock()->isVisible(), clock);
        QCOMPARE(header->clock()->isCompact(), compact);
        QCOMPARE(header->title()->text(), i18n("Clients")); // whole, maybe smaller
        // A hidden clock may keep an old geometry, so the order of title, clock and avatar is
        // compared only while it is shown. Strictly smaller edges mean that the neighbours share
        // no pixel column.
        if (clock) {
            const QRect title = header->title()->geometry();
            const QRect face = header->clock()->geometry();
            QVERIFY2(title.right() < face.left(),
                     qPrintable(QStringLiteral("%1 %2").arg(title.right()).arg(face.left())));
            QVERIFY(face.right() < header->userPopUp()->geometry().left());
        }
        // Holds for all three widths, including the one that drops the clock: the avatar must
        // never be pushed past the header's right edge.
        QVERIFY(header->userPopUp()->geometry().right() <= header->width());
    }

    // A long title on a phone-wide window: a smaller size, or an ellipsis, but
    // never letters cut off by the room it is given.
    void titleIsDrawnWhole_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("title");
        // Five widths times three titles give 15 rows, each named after both values, such as "360
        // Cocina", so a failure tells its case by name.
        for (const int width : {360, 335, 315, 290, 250}) {
            for (const char *title : {"Configuración", "Crear pedido", "Cocina"})
                QTest::addRow("%d %s", width, title) << width << QString::fromUtf8(title);
        }
    }
    // Compares the label's width with what its present text and font need, so a smaller font or an
    // ellipsis passes while clipped letters do not. It retries because the title may be fitted
    // again as the layout settles, and the message shows both widths and the text finally used.
    void titleIsDrawnWhole() {
        QFETCH(int, width);
        QFETCH(QString, title);
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        HeaderWindow shown(width, title);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QLabel *label = shown.header->title();
        QTRY_VERIFY2(label->width() >= label->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2 (%3)")
                                    .arg(label->width())
                                    .arg(label->sizeHint().width())
                                    .arg(label->text())));
        QVERIFY(shown.header->userPopUp()->geometry().right() <= shown.header->width());
    }

    // The connection's sign: there only while the server is away, beside the
    // title, the clock and the avatar without covering them, its icon alone
    // where the room is short.
    void connectionSignShowsWhileTheServerIsAway_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("unreachable");
        // Each width runs in both states, six rows in all, because the two messages may need
        // different room beside the title.
        for (const int width : {1280, 1024, 400}) {
            QTest::addRow("%d reconnecting", width) << width << false;
            QTest::addRow("%d unreachable", width) << width << true;
        }
    }
    void connectionSignShowsWhileTheServerIsAway() {
        QFETCH(int, width);
        QFETCH(bool, unreachable);
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        ConnectionMonitor monitor;
        // The probe reports the server as away on each try and never suspends, so the monitor's
        // state depends only on the calls this test makes and no network is involved.
        monitor.setProbe([]() -> QCoro::Task<bool> { co_return false; });
        UIBloc &ui = TestContext::of(locator).ui;
        // The monitor is declared after the session and so is destroyed before it. The UIBloc is
        // made to let go of it with watch(nullptr) at the end, as it would otherwise keep watching
        // a monitor that is gone.
        ui.watch(&monitor);
        HeaderWindow shown(width);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        PageHeader *header = shown.header;
        ConnectionIndicator *sign = header->connection();
        QVERIFY(!sign->isVisible());

        monitor.noAnswer();
        // One missed answer gives "reconnecting"; two failed tries on top of it, three failures in
        // all, give "unreachable".
        if (unreachable) {
            monitor.tryNow();
            monitor.tryNow();
        }
        QCOMPARE(monitor.status(), unreachable ? ConnectionMonitor::Status::unreachable
                                               : ConnectionMonitor::Status::reconnecting);
        QTRY_VERIFY(sign->isVisible());
        // Formatted with the header clock's own function, so the time of the next try is compared
        // in the form the user reads.
        const QString next = page_header::Clock::formatTime(monitor.nextTry().time());
        QVERIFY2(sign->toolTip().contains(next), qPrintable(sign->toolTip()));
        QCOMPARE(sign->accessibleName(), sign->toolTip());
        // In the compact form the words are left to the tooltip and the accessible name, so the
        // text and the room it has are checked only when it is shown.
        if (!sign->isCompact()) {
            QCOMPARE(
                sign->text()->text(),
                i18n(unreachable ? "connection_unreachable" : "connection_reconnecting", {next}));
            QTRY_VERIFY(sign->text()->width() >= sign->text()->sizeHint().width());
        }
        // Of the widths tested only 400 lies below 600, so the sign is an icon alone there and
        // carries its text at 1024 and 1280.
        QCOMPARE(sign->isCompact(), width < 600);
        // Laid out again now, within the window's width.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        sign->layout()->activate();
        header->layout()->activate();
        QVERIFY(header->userPopUp()->geometry().right() <= header->width());
        // From left to right the order must be title, sign, clock, avatar. The clock is left out
        // when it is hidden, and the sign is then compared with the avatar alone.
        const QRect title = header->title()->geometry();
        const QRect mark = sign->geometry();
        QVERIFY2(title.right() < mark.left(),
                 qPrintable(QStringLiteral("%1 %2").arg(title.right()).arg(mark.left())));
        if (header->clock()->isVisible())
            QVERIFY(mark.right() < header->clock()->geometry().left());
        QVERIFY(mark.right() < header->userPopUp()->geometry().left());

        monitor.answered();
        QTRY_VERIFY(!sign->isVisible());
        ui.watch(nullptr);
    }

    // At the window's right edge, the user menu opens inside the window.
    void menuStaysInTheWindow() {
        ServerSession session(server);
        session.storePair(QStringLiteral("t"), QStringLiteral("r"));
        HeaderWindow shown(400);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        UserPopUp *popUp = shown.header->userPopUp();
        // Waits for the user's request to go out before the menu is opened; more than one request
        // would not matter here.
        QTRY_VERIFY(currentUserRequests() >= 1);
        popUp->openMenu();
        QTRY_VERIFY(popUp->menu()->isVisible());
        // A menu is a window of its own and its geometry is in screen coordinates, so the window's
        // rectangle is mapped to the screen before the two are compared.
        const QRect window(shown.window.mapToGlobal(QPoint(0, 0)), shown.window.size());
        const QRect menu = popUp->menu()->geometry();
        // Checks the top left corner and the right edge only; the menu may reach below the window.
        QVERIFY2(window.contains(menu.topLeft()) && menu.right() <= window.right(),
                 qPrintable(QStringLiteral("menu %1,%2 %3 wide; window %4 wide")
                                .arg(menu.x())
                                .arg(menu.y())
                                .arg(menu.width())
                                .arg(window.width())));
        popUp->menu()->close();
    }
};

// Provides main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a .cpp file, so its generated moc code has to be included after it, as the last line
// does.
QTEST_MAIN(TestPageHeader)
#include "tst_page_header.moc"
