#include "app/my_app.h"

#include "app/app_router.h"
#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "ui/shared/forms/dismiss_keyboard.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/theme_controller.h"
#include "ui/till/customer_display.h"

MyApp::MyApp(Preferences *preferences, QWidget *parent)
    : QMainWindow(parent)
    , _themes(new ThemeController(preferences, ThemeController::systemPrefersDark(), this)) {
    setWindowTitle(QStringLiteral("KELO POS"));
    resize(1280, 800);
    connect(_themes, &ThemeController::themeChanged, this, &MyApp::applyTheme);
    locator.get<AuthBloc>()->add(AuthenticateSplashUser{});
    rebuild();
    // After the start-up sign-in is posted and with the window's size known, so
    // the first routing decision sees the real width class. The router is in
    // its place before it builds the first page: moving a built page's widgets
    // to another parent works out all their style sheets again.
    _router = AppRouter::make(this);
    setCentralWidget(new DismissKeyboard(_router, this));
    _router->go(AppRouter::initialLocation());
    // The customer's window, when this till has one.
    const AppContext &context = *locator.get<AppContext>();
    new CustomerDisplay(context.cashDrawer, context.customerDisplay, this);
}

MyApp::~MyApp() = default;

void MyApp::rebuild() {
    applyTheme(_themes->current());
}

void MyApp::applyTheme(const AppTheme &theme) {
    theme.apply();
}
