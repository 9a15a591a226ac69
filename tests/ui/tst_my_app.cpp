/*
 * Builds the real application window on freshly registered services and checks its start-up
 * authentication, first page and theme. `init()` registers the services before each test and
 * `cleanup()` drops them after it. Each `MyApp` is local to its test, so it is gone before the
 * registry is reset.
 */
#include "app/my_app.h"
#include "app/set_up_locators.h"
#include "domain/account/auth_bloc.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "ui/account/login/login_page.h"
#include "ui/shared/forms/dismiss_keyboard.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/theme_controller.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestMyApp : public QObject {
    Q_OBJECT
private:
    // Shared by the tests, so each one uses its own ini file name; a theme saved by one would
    // otherwise be read by another.
    QTemporaryDir _dir;

private Q_SLOTS:
    void init() { setUpLocators(); }
    void cleanup() { locator.reset(); }

    void splashAuthenticationIsPostedOncePerRun() {
        Preferences prefs(std::make_unique<QSettings>(_dir.filePath(QStringLiteral("a.ini")),
                                                      QSettings::IniFormat));
        // The spy is attached before `MyApp` exists, so an event posted during construction is
        // counted too.
        QSignalSpy added(locator.get<AuthBloc>(), &BlocBase::eventAdded);
        MyApp app(&prefs);
        QCOMPARE(app.windowTitle(), QStringLiteral("KELO POS"));
        app.rebuild();
        app.themes().setTheme(QStringLiteral("dark_theme"));
        app.themes().setTheme(QStringLiteral("light_theme"));
        app.rebuild();
        // Two rebuilds and two theme changes have run by now, so a post tied to either would raise
        // the count above 1.
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toByteArray(),
                 QByteArray(typeid(AuthenticateSplashUser).name()));
        // Authentication runs asynchronously, so the state is read only once no handler is left
        // running.
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        QCOMPARE(locator.get<AuthBloc>()->state()->isAuthenticated, false);
    }

    void opensOnTheLoginPageWhileSignedOut() {
        Preferences prefs(std::make_unique<QSettings>(_dir.filePath(QStringLiteral("c.ini")),
                                                      QSettings::IniFormat));
        MyApp app(&prefs);
        // The pages sit in the wrapper that takes the focus from a field on a click
        // elsewhere.
        QVERIFY(qobject_cast<DismissKeyboard *>(app.centralWidget()));
        QCOMPARE(app.router()->parentWidget(), app.centralWidget());
        QCOMPARE(app.router()->location(), QStringLiteral("/login"));
        QVERIFY(qobject_cast<LoginPage *>(app.router()->currentPage()));
    }

    void activeThemeIsAppliedToTheApplication() {
        Preferences prefs(std::make_unique<QSettings>(_dir.filePath(QStringLiteral("b.ini")),
                                                      QSettings::IniFormat));
        // Stored before the window is built, so the dark palette can only come from the saved
        // preference.
        prefs.setTheme(QStringLiteral("dark_theme"));
        MyApp app(&prefs);
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor(0x1D, 0x1D, 0x1D));
        app.themes().setTheme(QStringLiteral("light_theme"));
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor(Qt::white));
        // The switch must also be written back, not just painted.
        QCOMPARE(prefs.theme(), QStringLiteral("light_theme"));
    }
};

QTEST_MAIN(TestMyApp)
#include "tst_my_app.moc"
