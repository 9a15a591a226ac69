/*
 * Decides, before a page opens, whether the visitor has to be sent elsewhere. The redirect reads
 * the sign-in state and hands it with the path to a rule that depends on nothing but its two
 * arguments and the two fixed lists. Grants of single pages play no part here.
 */
#include "router/route_redirect.h"

#include "domain/blocs/auth/auth_bloc.h"
#include "locators/locator.h"
#include "utilities/screen/screen_utilities.h"

const QStringList &RouteRedirect::publicRoutes() {
    static const QStringList routes = {
        QStringLiteral("/mobilePlatformDownload"),
        QStringLiteral("/login"),
        QStringLiteral("/register"),
        QStringLiteral("/confirmEmail"),
        QStringLiteral("/forgotPassword"),
        QStringLiteral("/resetPassword"),
    };
    return routes;
}

const QStringList &RouteRedirect::protectedRoutes() {
    static const QStringList routes = {
        QStringLiteral("/"),
        QStringLiteral("/home"),
        QStringLiteral("/home/dashboard"),
        QStringLiteral("/home/clients"),
        QStringLiteral("/home/orders"),
        QStringLiteral("/home/orders/create"),
        QStringLiteral("/home/orders/edit"),
        QStringLiteral("/home/orders/view"),
        QStringLiteral("/home/products"),
        QStringLiteral("/home/pricesrange"),
        QStringLiteral("/home/invoices"),
        QStringLiteral("/home/invoices/create"),
        QStringLiteral("/home/invoices/view"),
        QStringLiteral("/home/creditnotes"),
        QStringLiteral("/home/creditnotes/create"),
        QStringLiteral("/home/creditnotes/view"),
        QStringLiteral("/home/drawerbalance"),
        QStringLiteral("/home/chefview"),
        QStringLiteral("/settings"),
        QStringLiteral("/settings/families"),
        QStringLiteral("/settings/taxes"),
        QStringLiteral("/settings/sellers"),
        QStringLiteral("/settings/parameters"),
        QStringLiteral("/settings/warehouses"),
        QStringLiteral("/settings/user"),
        QStringLiteral("/settings/company"),
        QStringLiteral("/settings/templates"),
        QStringLiteral("/settings/rolespermissions"),
        QStringLiteral("/settings/usersroles"),
        QStringLiteral("/settings/usersactivation"),
        QStringLiteral("/settings/usersupdate"),
    };
    return routes;
}

// Paths are compared whole, so a listed parent does not cover its children. Signed out,
// "/home/clients" leads to "/login"; signed in, "/login" leads to "/". Neither answer is
// redirected again under the same sign-in state, so there is no loop. A path in neither list, such
// as "/error", opens either way.
std::optional<QString> RouteRedirect::target(const QString &path, bool isAuthenticated) {
    if (isAuthenticated && publicRoutes().contains(path))
        return QStringLiteral("/");
    if (!isAuthenticated && protectedRoutes().contains(path))
        return QStringLiteral("/login");
    return std::nullopt;
}

std::optional<QString> RouteRedirect::redirect(const RouterState &target, QWidget *context) {
    AuthBloc *auth = locator.get<AuthBloc>();
    const bool isAuthenticated = auth->state()->isAuthenticated;
    // The sign-in state was read above, so this event does not change the answer for the current
    // navigation.
    if (!isAuthenticated && !ScreenUtilities::isDesktop(context))
        auth->add(AuthenticateSplashUser{});
    // The class name is needed because the parameter hides the function of the same name.
    return RouteRedirect::target(target.path(), isAuthenticated);
}
