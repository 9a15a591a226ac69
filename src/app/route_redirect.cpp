/*
 * Decides whether a path may stand for the current sign-in state or must give way to another. Both
 * path lists are made on first use and kept for the run. redirect() reads the sign-in state and
 * leaves the choice to target(), which depends only on its arguments and the two lists.
 */
#include "app/route_redirect.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/shared/screen/screen_utilities.h"

const QStringList &RouteRedirect::publicRoutes() {
    static const QStringList routes = {
        RoutePaths::mobilePlatformDownload, RoutePaths::login,          RoutePaths::register_,
        RoutePaths::confirmEmail,           RoutePaths::forgotPassword, RoutePaths::resetPassword,
    };
    return routes;
}

const QStringList &RouteRedirect::protectedRoutes() {
    static const QStringList routes =
        QStringList{RoutePaths::root, RoutePaths::home} + RoutePermission::homeRoutes() +
        RoutePermission::documentRoutes() + RoutePermission::settingsRoutes();
    return routes;
}

std::optional<QString> RouteRedirect::target(const QString &path, bool isAuthenticated) {
    // Signed in, "/login" is a public path and becomes "/"; signed out, "/" is a protected path
    // and becomes "/login". A path in neither list stands.
    if (isAuthenticated && publicRoutes().contains(path))
        return RoutePaths::root;
    if (!isAuthenticated && protectedRoutes().contains(path))
        return RoutePaths::login;
    return std::nullopt;
}

std::optional<QString> RouteRedirect::redirect(const RouterState &target, QWidget *context) {
    AuthBloc *auth = locator.get<AuthBloc>();
    const bool isAuthenticated = auth->state()->isAuthenticated;
    // The restore is only posted: the answer below still uses the state read above.
    if (!isAuthenticated && !ScreenUtilities::isDesktop(context))
        auth->add(AuthenticateSplashUser{});
    return RouteRedirect::target(target.path(), isAuthenticated);
}
