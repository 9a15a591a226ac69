/*
 * Builds the main window around a stack of pages and keeps the application's palette and style
 * sheet in step with the theme controller, once at construction and again at each theme change.
 */
#include "ui/my_app.h"

#include "utilities/providers/app_providers.h"
#include "utilities/themes/theme_controller.h"

#include <QApplication>
#include <QStackedWidget>

MyApp::MyApp(Preferences *preferences, QWidget *parent)
    : QMainWindow(parent),
      _providers(std::make_unique<ProviderScope>(AppProviders::providers())),
      _themes(new ThemeController(preferences, ThemeController::systemPrefersDark(), this)),
      _content(new QStackedWidget(this)) {
    setWindowTitle(QStringLiteral("KELO POS"));
    setCentralWidget(_content);
    resize(1280, 800);
    connect(_themes, &ThemeController::themeChanged, this, &MyApp::applyTheme);
    rebuild();
}

MyApp::~MyApp() = default;

void MyApp::rebuild() { applyTheme(_themes->current()); }

void MyApp::applyTheme(const AppTheme &theme) {
    // Set on qApp rather than on this window, so that dialogs and other top-level windows take the
    // theme too.
    qApp->setPalette(theme.palette);
    qApp->setStyleSheet(theme.styleSheet);
}
