/*
 * Drives the login page with key and mouse events against a fake HTTP server and checks its
 * layout, texts, validation, sign-in, refusals and navigation. init() builds a new ServerSession
 * and scripts the server's answers; cleanup() takes the widgets down before that session. A test
 * shows either the bare page through showPage() or the routed program through showProgram(), whose
 * router then tells where a sign-in led. Blocs come from the global locator and the language from
 * a singleton, so state outlives a test unless it is put back.
 */
#include "app/app_router.h"
#include "contract/account/token_model.h"
#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/app_constants.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/login/forgot_password_link.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/account/login/update_endpoint.h"
#include "ui/account/paste_link/paste_link_button.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/app_theme.h"

#include "fake_server.h"
#include "notification_bars.h"
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"
#include "test_context.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// Built before main() runs, so ServerSession::api() must not need a QApplication. The same
// constants script the answers and look up the requests, which keeps the two in step.
const QString loginPath = ServerSession::api("/authentication/login");
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");

// insert() overwrites the sample's own roleRoutes and leaves its other fields alone, so a test
// varies nothing but the granted pages.
QByteArray currentUser(const QJsonArray &roleRoutes) {
    QJsonObject user = SampleRecords::currentUser();
    user.insert("roleRoutes", roleRoutes);
    return SampleRecords::text(user);
}
} // namespace

// Qt Test calls the private slots in the order they are declared, with init() and cleanup() round
// every data row as well. A slot whose name ends in _data fills the rows of the slot named before
// that ending.
class TestLoginPage : public QObject {
    Q_OBJECT
private:
    // Declared first and therefore destroyed last: the session is built on this server.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    // A test fills either _page or _window, depending on the helper it calls; cleanup() resets
    // both.
    std::unique_ptr<LoginPage> _page;
    std::unique_ptr<QWidget> _window;

    // Shows the page without a router, for tests that look at the page alone. _page owns the
    // result, so the pointer is good until cleanup() or another call. The size is set before
    // show(), so the first arrangement on screen is already the one for that size.
    LoginPage *showPage(int width, int height) {
        _page = std::make_unique<LoginPage>(TestContext::of(locator), [] {
            locator.get<ParametersBloc>()->add(FetchParameters{});
        });
        _page->resize(width, height);
        _page->show();
        // A window that is not exposed only gives a warning; the test goes on, and its own checks
        // decide.
        if (!QTest::qWaitForWindowExposed(_page.get()))
            qWarning("page not exposed");
        return _page.get();
    }

    // The program's routes in a desktop window; the router starts on "/", which
    // leads a signed-out user to the login page.
    Router *showProgram(QSize size = QSize(1280, 800)) {
        _window = std::make_unique<QWidget>();
        _window->resize(size);
        Router *router = AppRouter::create(_window.get());
        // Nothing here puts the router into a layout of the window, so it gets the size by hand;
        // the arrangement under test depends on it.
        router->resize(size);
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            qWarning("window not exposed");
        return router;
    }

    // Gives null when the current page is of another type, so call it while the router is at the
    // login route. After a change of route it returns the new page, even if the old one is still
    // fading out.
    static LoginPage *loginPageOf(Router *router) {
        return qobject_cast<LoginPage *>(router->currentPage());
    }

    // Types and clicks as a user would, so length limits, validation and a disabled button take
    // effect. It returns without waiting for the server; callers wait for the outcome with QTRY
    // checks.
    static void logIn(LoginPage *page, const QString &username, const QString &password) {
        QTest::keyClicks(page->form()->username()->edit(), username);
        QTest::keyClicks(page->form()->password()->edit(), password);
        QTest::mouseClick(page->view()->logInButton(), Qt::LeftButton);
    }

    // Brings widgets with different parents into one coordinate system so that their positions can
    // be compared. The ancestor must really be a parent, direct or not, of the widget.
    static QPoint topLeftIn(const QWidget *widget, const QWidget *ancestor) {
        return widget->mapTo(ancestor, QPoint(0, 0));
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, which could not work without the
    // server.
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QVERIFY(_server.start());
    }
    // The request list is cleared after the session is built, so a test counts only what happens
    // later. Tests that need another answer script the same path again and rely on the later one
    // taking effect.
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _server.clearRequests();
        // These two tokens are what the sign-in test later expects in the Authorization header and
        // in the stored pair.
        _server.on("POST", loginPath, FakeAnswer::json(200, pairBody("access-1", "refresh-1")));
        _server.on("GET", currentUserPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        ServerSession::answerSignInReads(_server);
    }
    // The order matters: the widgets go first so that no page reacts any more, then running
    // AuthBloc handlers get time to finish, and only then does the session they may still use go
    // away.
    void cleanup() {
        _page.reset();
        _window.reset();
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        _session.reset();
    }

    // The width picks the class: 400 and 590 are mobile, 650 and 700 small tablet, 800 and 900
    // tablet, 1280 desktop. Orientation matters for mobile and tablet; a small tablet gets
    // LoginView both ways.
    void layoutFollowsWidthClassAndOrientation_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("primaryBackground");
        QTest::newRow("mobile portrait") << QSize(400, 800) << "LoginPortraitView" << false;
        QTest::newRow("mobile landscape") << QSize(590, 400) << "LoginLandscapeView" << false;
        QTest::newRow("tablet portrait") << QSize(800, 1000) << "LoginPortraitView" << false;
        QTest::newRow("tablet landscape") << QSize(900, 600) << "LoginLandscapeView" << false;
        QTest::newRow("small tablet portrait") << QSize(650, 900) << "LoginView" << true;
        QTest::newRow("small tablet landscape") << QSize(700, 500) << "LoginView" << true;
        QTest::newRow("desktop") << QSize(1280, 800) << "LoginView" << true;
    }
    void layoutFollowsWidthClassAndOrientation() {
        QFETCH(QSize, window);
        QFETCH(QString, view);
        QFETCH(bool, primaryBackground);
        LoginPage *page = showPage(window.width(), window.height());
        // view() has the same static type for the three arrangements, so the object name tells
        // them apart.
        QCOMPARE(page->view()->objectName(), view);
        QCOMPARE(page->scaffold()->backgroundColor(),
                 primaryBackground ? AppTheme::primary
                                   : QApplication::palette().color(QPalette::Window));
        QVERIFY(page->view()->logInButton()->isVisible());
        QVERIFY(page->form()->username()->isVisible());
        QVERIFY(page->form()->password()->isVisible());
    }

    // Takes one page through the three arrangements by resizing it and measures each. The view
    // must be fetched from the page again after a resize that changes the arrangement.
    void arrangementsDifferAsDesigned() {
        LoginPage *page = showPage(1280, 800);
        auto *plain = qobject_cast<LoginView *>(page->view());
        QVERIFY(plain);
        // At 1280 the window is wider than the panel may grow, so the panel stands exactly at its
        // maximum.
        QCOMPARE(plain->panel()->width(), LoginView::panelMaxWidth);
        QCOMPARE(page->form()->username()->width(), 250);
        QCOMPARE(plain->logInButton()->size(), QSize(250, 50));
        QCOMPARE(plain->settingsButton()->size(), QSize(40, 50));
        QCOMPARE(plain->signUpButton()->size(), QSize(120, 50));
        QVERIFY(plain->panel()->isAncestorOf(plain->settingsButton()));
        QVERIFY(!plain->panel()->isAncestorOf(plain->footer()));
        // Sign Up and the settings button share the bottom row.
        QCOMPARE(topLeftIn(plain->settingsButton(), page).y(),
                 topLeftIn(plain->signUpButton(), page).y());

        // This replaces the view, so the pointer in plain must not be used from here on.
        page->resize(900, 600); // tablet, landscape
        LoginView *landscape = page->view();
        QCOMPARE(landscape->objectName(), QStringLiteral("LoginLandscapeView"));
        QCOMPARE(page->form()->username()->width(), 300);
        QCOMPARE(landscape->logInButton()->width(), 300);
        QCOMPARE(landscape->settingsButton()->size(), QSize(50, 50));
        QCOMPARE(topLeftIn(landscape->settingsButton(), page).y(),
                 topLeftIn(landscape->signUpButton(), page).y());

        page->resize(500, 900); // mobile, portrait
        LoginView *portrait = page->view();
        QCOMPARE(portrait->objectName(), QStringLiteral("LoginPortraitView"));
        QCOMPARE(portrait->logInButton()->width(), 300);
        // The settings button stands alone, at the top right, above the logo.
        QVERIFY(topLeftIn(portrait->settingsButton(), page).y() <
                topLeftIn(portrait->logo(), page).y());
        // The page is 500 wide, so the button's left edge lies within the last 100 pixels.
        QVERIFY(topLeftIn(portrait->settingsButton(), page).x() > 400);
        QVERIFY(topLeftIn(portrait->settingsButton(), page).y() !=
                topLeftIn(portrait->signUpButton(), page).y());
    }

    void formShowsItsTexts() {
        LoginPage *page = showPage(1280, 800);
        LoginView *view = page->view();
        QCOMPARE(page->form()->username()->edit()->placeholderText(), QStringLiteral("Username"));
        QCOMPARE(page->form()->password()->edit()->placeholderText(), QStringLiteral("Password"));
        QCOMPARE(view->logInButton()->text(), QStringLiteral("Log In"));
        QCOMPARE(view->forgotPasswordLink()->text(), QStringLiteral("Forgot your Password?"));
        QCOMPARE(view->signUpButton()->text(), QStringLiteral("Sign Up"));
        // The year comes from the same function as in the program, so the check does not go stale
        // at New Year.
        QCOMPARE(view->footer()->text(),
                 QStringLiteral("Developed by KELO © %1").arg(AppConstants::actualYear()));
        QCOMPARE(view->logo()->accessibleName(), QStringLiteral("KELO POS"));
        // The device-independent size divides out the screen's pixel ratio, so 250 also holds on a
        // high-density screen.
        QCOMPARE(view->logo()->pixmap().deviceIndependentSize().width(), 250.0);
    }

    void formSpeaksSpanish() {
        Localization::instance().init(nullptr, QStringLiteral("es"));
        LoginPage *page = showPage(1280, 800);
        // English comes back before the first check, because a failing check leaves the function
        // at once and would hand Spanish on to the tests after it. The checks below thus also show
        // that a page keeps the language it was built in.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(page->view()->logInButton()->text(), QStringLiteral("Iniciar sesión"));
        QCOMPARE(page->form()->username()->edit()->placeholderText(), QStringLiteral("Usuario"));
        QCOMPARE(page->view()->forgotPasswordLink()->text(),
                 QStringLiteral("¿Olvidó su contraseña?"));
        QVERIFY(page->view()->footer()->text().startsWith(QStringLiteral("Desarrollado por")));
    }

    void tabLeadsThroughTheFormFromTheUserName() {
        LoginPage *page = showPage(1280, 800);
        // Without an active window there is no focus widget, and the key presses below would have
        // no target.
        QApplication::setActiveWindow(page);
        QTRY_VERIFY(page->form()->username()->edit()->hasFocus());
        // The list is the required tab order. Each press goes to the widget reached by the one
        // before, so a single wrong step fails right there.
        QWidget *expected[] = {page->form()->password()->edit(),   page->view()->logInButton(),
                               page->view()->forgotPasswordLink(), page->view()->pasteLinkButton(),
                               page->view()->signUpButton(),       page->view()->settingsButton()};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        page->resize(500, 900); // the fields move into another arrangement
        // Moving the fields can upset the tab order, so the step from user name to password is
        // tried once more.
        page->form()->username()->edit()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->form()->password()->edit());
    }

    // Types 26 letters; the twentieth is t, so the text must end there and the last six are
    // dropped.
    void fieldsTakeNoTwentyFirstCharacter() {
        LoginPage *page = showPage(1280, 800);
        for (FormTextField *field : {page->form()->username(), page->form()->password()}) {
            QTest::keyClicks(field->edit(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
            QCOMPARE(field->text(), QStringLiteral("abcdefghijklmnopqrst"));
        }
    }

    // An empty message column means that the field must show no message.
    void emptyFieldsShowTheirMessagesAndNothingIsSent_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("usernameMessage");
        QTest::addColumn<QString>("passwordMessage");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Required: Username"
                                    << "Required: Password";
        QTest::newRow("no password") << "ada"
                                     << ""
                                     << ""
                                     << "Required: Password";
        QTest::newRow("no user name") << ""
                                      << "secret"
                                      << "Required: Username"
                                      << "";
    }
    void emptyFieldsShowTheirMessagesAndNothingIsSent() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, usernameMessage);
        QFETCH(QString, passwordMessage);
        LoginPage *page = showPage(1280, 800);
        // The spy starts after the page is shown, so it counts just the events that the click sets
        // off.
        QSignalSpy added(locator.get<AuthBloc>(), &BlocBase::eventAdded);
        logIn(page, username, password);
        // message() is empty when there is nothing to say; value_or() turns that into the empty
        // text the rows use.
        QCOMPARE(page->form()->username()->message().value_or(QString()), usernameMessage);
        QCOMPARE(page->form()->password()->message().value_or(QString()), passwordMessage);
        QCOMPARE(added.size(), 0);
        // A request would arrive through the event loop, so checking at once would prove nothing;
        // 50 ms gives a wrong one time to show up.
        QTest::qWait(50);
        QVERIFY(_server.requests().isEmpty());
    }

    // An untouched empty field shows no complaint. Typing "a" and deleting it makes the field
    // edited and empty, which brings the message without a press of the button; the next letter
    // removes it.
    void messageFollowsTheTextFromTheFirstEdit() {
        LoginPage *page = showPage(1280, 800);
        FormTextField *username = page->form()->username();
        QVERIFY(!username->message());
        QTest::keyClicks(username->edit(), QStringLiteral("a"));
        QVERIFY(!username->message());
        QTest::keyClick(username->edit(), Qt::Key_Backspace);
        QCOMPARE(username->message(), std::optional<QString>(QStringLiteral("Required: Username")));
        QTest::keyClicks(username->edit(), QStringLiteral("b"));
        QVERIFY(!username->message());
    }

    void textsAreSentAsTyped() {
        LoginPage *page = showPage(1280, 800);
        // The blanks round the name and inside the password must reach the server, so trimming
        // either field would fail here.
        logIn(page, QStringLiteral(" ada "), QStringLiteral("Se cret"));
        QTRY_COMPARE(_server.requestsTo("POST", loginPath).size(), 1);
        QCOMPARE(
            QJsonDocument::fromJson(_server.requestsTo("POST", loginPath).first().body).object(),
            QJsonObject({{"username", " ada "}, {"password", "Se cret"}}));
    }

    // Follows a sign-in from the typed texts through the loading dialog and the landing page to
    // the two lists read afterwards and to what is left in storage.
    void aSignInLandsOnTheFirstGrantedPage() {
        Router *router = showProgram();
        QCOMPARE(router->location(), QStringLiteral("/login"));
        // Placed after showProgram() and before the sign-in, so the count of one below belongs to
        // the sign-in.
        QSignalSpy parameters(locator.get<ParametersBloc>(), &BlocBase::eventAdded);
        logIn(loginPageOf(router), QStringLiteral("maria"), QStringLiteral("Pw-4812"));
        // The loading dialog covers the page while the sign-in runs.
        QTRY_VERIFY(_window->findChild<LoadingDialog *>());
        QTRY_COMPARE(router->location(), QStringLiteral("/home/orders"));
        QTRY_VERIFY(!_window->findChild<LoadingDialog *>());
        QCOMPARE(parameters.size(), 1);
        // The signal carries the event's type name as its first argument, so the event is
        // recognised by its typeid name.
        QCOMPARE(parameters.first().first().toByteArray(),
                 QByteArray(typeid(FetchParameters).name()));
        // Both lists that a sign-in reads have come, with the new token.
        QTRY_COMPARE(
            locator.get<ParametersBloc>()->model(),
            SampleAnswers::decoded<ParametersStateModel>(SampleAnswers::parameterGroups()));
        // The lists may arrive after the page has changed, so they are waited for and not compared
        // at once.
        QTRY_COMPARE(locator.get<CompanyBloc>()->model().rows.size(), 1);
        for (const QString &path :
             {QStringLiteral("/parameters"), QStringLiteral("/companies/get")}) {
            const auto sent = _server.requestsTo("GET", ServerSession::api(path));
            QCOMPARE(sent.size(), 1);
            // The token from the login answer must already be in use when these lists are read.
            QCOMPARE(sent.first().header("authorization"), QByteArray("Bearer access-1"));
        }

        // The vault holds the user and the company; the box file no secret.
        DatabaseService vault;
        QCOMPARE(vault.getUserInformation().value("userName").toString(), QStringLiteral("maria"));
        QCOMPARE(vault.getCompanyInformation().value("name").toString(),
                 QStringLiteral("Panadería Quito"));
        QCOMPARE(_session->storedPair(), (TokenModel{"access-1", "refresh-1"}));
        // Writes pending changes to disk, since the file is read directly below.
        _session->vault().storage()->box().flush();
        QFile file(_session->vault().boxFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray box = file.readAll();
        // Finding the company name proves that the file was written and can be searched as plain
        // text; without this, the missing secrets would prove little.
        QVERIFY(box.contains("Panadería Quito"));
        // The last entry includes a closing quote, so it matches a quoted value that ends in
        // "secret".
        for (const QByteArray secret :
             {"access-1", "refresh-1", "ws-secret", "sign-secret", "secret\""})
            QVERIFY2(!box.contains(secret), secret.constData());
    }

    // The granted entries are tried in order. With "Action/orders/delete" and "/settings/sellers",
    // the first is no page and the second is opened. When no entry is a known page, the sign-in
    // ends on "/".
    void theFirstGrantedPageIsARoute_data() {
        QTest::addColumn<QJsonArray>("granted");
        QTest::addColumn<QString>("location");
        QTest::newRow("settings only")
            << QJsonArray{"Action/orders/delete", "/settings/sellers"} << "/settings/sellers";
        // A granted page the program does not have is passed over.
        QTest::newRow("an unknown page first")
            << QJsonArray{"/settings/unknown", "/settings/sellers"} << "/settings/sellers";
        QTest::newRow("the dashboard first")
            << QJsonArray{"/home/dashboard", "/settings/sellers"} << "/home/dashboard";
        QTest::newRow("only unknown pages") << QJsonArray{"/settings/unknown"} << "/";
        QTest::newRow("actions only") << QJsonArray{"Action/orders/delete"} << "/";
        QTest::newRow("nothing") << QJsonArray{} << "/";
    }
    void theFirstGrantedPageIsARoute() {
        QFETCH(QJsonArray, granted);
        QFETCH(QString, location);
        // Replaces the answer from init(), and must come before the sign-in asks for the user.
        _server.on("GET", currentUserPath, FakeAnswer::json(200, currentUser(granted)));
        Router *router = showProgram();
        logIn(loginPageOf(router), QStringLiteral("maria"), QStringLiteral("secret"));
        // The program starts on "/login", so even the rows that expect "/" need the sign-in to
        // move the router.
        QTRY_COMPARE(router->location(), location);
    }

    // A 404 with an empty body gets a text of the program's own, in the current language. A 401
    // with a body shows the server's words unchanged, here Spanish under an English interface.
    void aRefusedSignInShowsWhyAndKeepsTheForm_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unknown user") << FakeAnswer::json(404, "") << "en"
                                      << "User not found";
        QTest::newRow("unknown user, Spanish") << FakeAnswer::json(404, "") << "es"
                                               << "Usuario no encontrado";
        QTest::newRow("wrong password") << FakeAnswer::text(401, "Contraseña incorrecta") << "en"
                                        << "Contraseña incorrecta";
    }
    void aRefusedSignInShowsWhyAndKeepsTheForm() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Localization::instance().init(nullptr, language);
        _server.on("POST", loginPath, answer);
        Router *router = showProgram();
        LoginPage *page = loginPageOf(router);
        logIn(page, QStringLiteral("maria"), QStringLiteral("secret"));
        // Comparing the whole list also proves that there is just one bar. The language stays set
        // until then, since the message is made while the sign-in runs.
        QTRY_COMPARE(barTexts(_window.get()), QStringList{shown});
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(NotificationBar::barsOf(_window.get()).first()->kind(),
                 NotificationBar::Kind::error);
        QTRY_VERIFY(!_window->findChild<LoadingDialog *>());
        QCOMPARE(router->location(), QStringLiteral("/login"));
        // It is the same page object and not a rebuilt one, which is why the typed texts are still
        // there for another try.
        QCOMPARE(router->currentPage(), page);
        QCOMPARE(page->form()->username()->text(), QStringLiteral("maria"));
        QCOMPARE(page->form()->password()->text(), QStringLiteral("secret"));
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(page->view()->logInButton()->isEnabled());
    }

    // The page must follow the bloc's state even when the sign-in was not started from its own
    // button, so the event is added directly.
    void aRestoredSignInMovesOnWithoutInput() {
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        Router *router = showProgram();
        QCOMPARE(router->location(), QStringLiteral("/login"));
        locator.get<AuthBloc>()->add(AuthenticateSplashUser{});
        QTRY_COMPARE(router->location(), QStringLiteral("/home/orders"));
        QVERIFY(!_window->findChild<LoadingDialog *>());
    }

    void eachPressOfTheSettingsButtonOpensTheDialog() {
        Router *router = showProgram();
        LoginPage *page = loginPageOf(router);
        // The second round shows that closing the dialog leaves nothing behind that keeps it from
        // opening again.
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(page->view()->settingsButton(), Qt::LeftButton);
            QTRY_COMPARE(page->findChildren<UpdateEndpoint *>().size(), 1);
            auto *dialog = page->findChild<UpdateEndpoint *>();
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->closesOnOutsideClick());
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
            // Waits until the closed dialog is really gone; otherwise the next round could find
            // the old one.
            QTRY_COMPARE(page->findChildren<UpdateEndpoint *>().size(), 0);
        }
    }

    void aLoginPageOnItsWayOutNoLongerReacts() {
        Router *router = showProgram();
        LoginPage *leaving = loginPageOf(router);
        router->go(QStringLiteral("/login")); // a new page; the first fades out
        LoginPage *shown = loginPageOf(router);
        QVERIFY(shown != leaving);
        // Both pages still exist and share the bloc, so the one fading out could open a second
        // dialog; the count over the whole window rules that out.
        locator.get<AuthBloc>()->add(ShowUpdateEndpointEvent{});
        QTRY_COMPARE(shown->findChildren<UpdateEndpoint *>().size(), 1);
        QCOMPARE(_window->findChildren<UpdateEndpoint *>().size(), 1);
    }

    void linksLeadToRecoveryAndRegistration() {
        Router *router = showProgram();
        LoginPage *page = loginPageOf(router);
        QTest::mouseClick(page->view()->signUpButton(), Qt::LeftButton);
        QCOMPARE(router->location(), QStringLiteral("/register"));
        // Registration opens above the login page, which can be returned to.
        QVERIFY(router->canPop());
        router->pop();
        // The same object comes back, so the login page was kept beneath and not built again.
        QCOMPARE(router->currentPage(), page);
        QTest::mouseClick(page->view()->forgotPasswordLink(), Qt::LeftButton);
        QCOMPARE(router->location(), QStringLiteral("/forgotPassword"));
        // Password recovery takes the place of the login page, so there is nothing to go back to,
        // unlike registration.
        QVERIFY(!router->canPop());
    }

    // The tooltip names what the next press will do and not the present state: "Show" while the
    // password is hidden.
    void eyeButtonShowsAndHidesThePassword() {
        LoginPage *page = showPage(1280, 800);
        QLineEdit *password = page->form()->password()->edit();
        QAction *eye = page->form()->eyeButton();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(eye->toolTip(), QStringLiteral("Show"));
        eye->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(eye->toolTip(), QStringLiteral("Hide"));
        eye->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(eye->toolTip(), QStringLiteral("Show"));
    }

    void switchingArrangementKeepsTextsAndHidesThePassword() {
        LoginPage *page = showPage(1280, 800);
        QTest::keyClicks(page->form()->username()->edit(), QStringLiteral("ada"));
        QTest::keyClicks(page->form()->password()->edit(), QStringLiteral("secret"));
        // The password is made visible first, so that finding it hidden after the resize means
        // something.
        page->form()->eyeButton()->trigger();
        // Each size calls for another arrangement than the one before it, so every pass replaces
        // the view.
        for (const QSize size : {QSize(500, 900), QSize(900, 600), QSize(1280, 800)}) {
            // Watched, since a new view may take the old one's freed place in memory.
            const QPointer<LoginView> before = page->view();
            page->resize(size);
            // The old view must be gone as soon as resize() returns, not at some later turn of the
            // event loop.
            QVERIFY(before.isNull());
            QVERIFY(page->view() != before);
            QCOMPARE(page->form()->username()->text(), QStringLiteral("ada"));
            QCOMPARE(page->form()->password()->text(), QStringLiteral("secret"));
            QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Password);
            QVERIFY(page->form()->username()->isVisible());
            // Shows the password again, so the next pass also starts from a visible one.
            page->form()->eyeButton()->trigger();
            QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Normal);
        }
    }

    void resizingWithinOneArrangementKeepsIt() {
        LoginPage *page = showPage(1280, 800);
        LoginView *before = page->view();
        page->form()->eyeButton()->trigger();
        // A width of 1000 still gets the same arrangement as 1280.
        page->resize(1000, 700);
        QCOMPARE(page->view(), before);
        // A rebuilt view would have hidden the password again, so this holds even if a new view
        // had taken the old address.
        QCOMPARE(page->form()->password()->edit()->echoMode(), QLineEdit::Normal);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
