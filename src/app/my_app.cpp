#include "app/my_app.h"

#include "app/app_providers.h"
#include "app/app_router.h"
#include "ui/shared/forms/dismiss_keyboard.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/theme_controller.h"

#include <QApplication>

MyApp::MyApp(Preferences *preferences, QWidget *parent)
    : QMainWindow(parent)
    , _providers(std::make_unique<ProviderScope>(AppProviders::providers()))
    , _themes(new ThemeController(preferences, ThemeController::systemPrefersDark(), this)) {
    setWindowTitle(QStringLiteral("KELO POS"));
    resize(1280, 800);
    connect(_themes, &ThemeController::themeChanged, this, &MyApp::applyTheme);
    rebuild();
    // After the top entries (which post the start-up sign-in) and with the window's
    // size known, so the first routing decision sees the real width class.
    _router = AppRouter::create(this);
    setCentralWidget(new DismissKeyboard(_router, this));
}

MyApp::~MyApp() = default;

void MyApp::rebuild() {
    applyTheme(_themes->current());
}

void MyApp::applyTheme(const AppTheme &theme) {
    qApp->setPalette(theme.palette);
    qApp->setStyleSheet(theme.styleSheet);
}
