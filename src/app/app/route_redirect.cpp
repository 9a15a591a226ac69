/*
 * Decides whether a path may stand for the current sign-in state or must give way to another. The
 * path lists come from the feature registry at each call, so they follow what the features
 * registered. target() works on its arguments and those lists, while redirect() first looks up the
 * live sign-in state and may post a restore.
 */
#include "app/route_redirect.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/registry/locator.h"
#include "records/account/account_paths.h"
#include "records/shared/permissions/feature_pages.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shell/feature_registry.h"

namespace {
const FeatureRegistry &program() {
    return *locator.get<FeatureRegistry>();
}
} // namespace

QStringList RouteRedirect::publicRoutes() {
    return program().signedOutPaths();
}

QStringList RouteRedirect::protectedRoutes() {
    const FeaturePages &pages = program().pages();
    return QStringList{RoutePaths::root, RoutePaths::home} + pages.paths(PageArea::home) +
           pages.paths(PageArea::document) + pages.paths(PageArea::settings);
}

std::optional<QString> RouteRedirect::target(const QString &path, bool isAuthenticated) {
    if (isAuthenticated && publicRoutes().contains(path))
        return RoutePaths::root;
    // A path in neither list passes both tests and stands as asked.
    if (!isAuthenticated && protectedRoutes().contains(path))
        return RoutePaths::login;
    return std::nullopt;
}

std::optional<QString> RouteRedirect::redirect(const RouterState &target, QWidget *context) {
    AuthBloc *auth = locator.get<AuthBloc>();
    const bool isAuthenticated = auth->state()->isAuthenticated;
    // The state was read before this event is posted, so the answer below rests on the earlier
    // state.
    if (!isAuthenticated && !ScreenUtilities::isDesktop(context))
        auth->add(AuthenticateSplashUser{});
    return RouteRedirect::target(target.path(), isAuthenticated);
}
