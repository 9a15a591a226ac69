#include "demo_program.h"

#include "await_task.h"

#include "data/services/database/box.h"
#include "data/services/database/database_service.h"
#include "data/services/database/vault_storage.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "locators/locator.h"
#include "platform/preferences/preferences.h"
#include "router/router.h"
#include "ui/app_startup.h"
#include "ui/my_app.h"
#include "ui/pages/auth/login/login_page.h"
#include "ui/views/auth/login/login_form.h"
#include "ui/views/auth/login/login_view_base.h"
#include "ui/widgets/misc/form_text_field.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

DemoProgram::DemoProgram() = default;

DemoProgram::~DemoProgram() {
    finish();
}

void DemoProgram::finish() {
    if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        open->done(QDialog::Rejected);
    if (_window) {
        if (!QTest::qWaitFor([] { return locator.get<AuthBloc>()->runningHandlers() == 0; }))
            qWarning("the sign-in holder was still busy when the program closed");
        AppStartup::finish(std::move(_window));
    }
    _preferences.reset();
    _vault.reset();
}

bool DemoProgram::start() {
    if (!_server.start())
        return false;
    _vault = std::make_unique<TestVault>();
    _vault->storage()->box().put(DatabaseService::customApiUrlKey, _server.url());
    _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
        _home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    _window = awaitTask(
        AppStartup::start(_preferences.get(), _vault->storage(), QStringLiteral("en_EC")));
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
        return login != nullptr;
    };
    if (!QTest::qWaitFor(found))
        return false;
    QTest::keyClicks(login->form()->username()->edit(), user);
    QTest::keyClicks(login->form()->password()->edit(), password);
    QTest::mouseClick(login->view()->logInButton(), Qt::LeftButton);
    return QTest::qWaitFor([this] { return router()->location() != QStringLiteral("/login"); },
                           10000);
}
