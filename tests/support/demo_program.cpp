/*
 * Runs the program inside the test's process against a demo server and drives its login page
 * through the widgets. start() brings up the server and a new vault and hands both to startOn(),
 * which a test may call directly with its own. signIn() looks for the page through the router, so
 * it needs a window that startOn() has made. finish() closes the window first and then lets go of
 * the preferences and the vault.
 */
#include "demo_program.h"

#include "await_task.h"
#include "test_time.h"

#include "app/app_startup.h"
#include "app/my_app.h"
#include "domain/account/auth_bloc.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

DemoProgram::DemoProgram(QStringList serverArguments)
    : _server(std::move(serverArguments)) {
}

DemoProgram::~DemoProgram() {
    finish();
}

void DemoProgram::finish() {
    if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        open->done(QDialog::Rejected);
    // Moving `_window` away below leaves it null, so a second call, such as the destructor's after
    // a test's own, skips this block.
    if (_window) {
        if (!QTest::qWaitFor([] { return locator.get<AuthBloc>()->runningHandlers() == 0; }))
            qWarning("the sign-in holder was still busy when the program closed");
        AppStartup::finish(std::move(_window));
    }
    // The program was given a plain pointer to the preferences, so they go only after its window
    // has closed.
    _preferences.reset();
    _vault.reset();
}

bool DemoProgram::start(const QString &theme) {
    if (!_server.start())
        return false;
    _vault = std::make_unique<TestVault>();
    return startOn(_server.url(), _vault->storage(), theme);
}

bool DemoProgram::startOn(const QString &serverUrl, std::shared_ptr<VaultStorage> vault,
                          const QString &theme) {
    // The address must be in the box before the program starts, and `vault` is moved away in that
    // call.
    vault->box().put(DatabaseService::customApiUrlKey, serverUrl);
    // The settings live in the object's temporary directory, so the user's own stay untouched.
    _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
        _home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    if (!theme.isEmpty())
        _preferences->setTheme(theme);
    _window =
        awaitTask(AppStartup::start(_preferences.get(), std::move(vault), QStringLiteral("en_EC")));
    _window->resize(1280, 800);
    return QTest::qWaitForWindowExposed(_window.get());
}

Router *DemoProgram::router() const {
    return _window ? _window->router() : nullptr;
}

bool DemoProgram::signIn(const QString &user, const QString &password) {
    LoginPage *login = nullptr;
    const auto found = [this, &login] {
        QWidget *page = router()->currentPage();
        login = qobject_cast<LoginPage *>(page);
        if (!login && page)
            login = page->findChild<LoginPage *>();
        // The login page may be the current page itself or sit somewhere inside it, and null means
        // to keep polling.
        return login != nullptr;
    };
    if (!QTest::qWaitFor(found))
        return false;
    QTest::keyClicks(login->form()->username()->edit(), user);
    QTest::keyClicks(login->form()->password()->edit(), password);
    QTest::mouseClick(login->view()->logInButton(), Qt::LeftButton);
    return QTest::qWaitFor([this] { return router()->location() != QStringLiteral("/login"); },
                           scaledWait(10000));
}
