/*
 * Builds the widgets that the rows of the framed areas show. On each visit a row's start step runs
 * first and returns a factory; the factory is called only if the vault's stored role grants the
 * path, and the result or NoAccess is then wrapped in a new HomePage. Content travels as
 * unique_ptr until the frame takes it over.
 */
#include "ui/shell/framed_route.h"

#include "domain/account/auth_bloc.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/header/page_header.h"
#include "ui/shell/error_page.h"
#include "ui/shell/home_page.h"

Route FramedRoute::home(const AppContext &context, const FeaturePage &page, Start start) {
    // The path and rail entry are copied into the builder, so the row does not depend on `page`
    // staying alive; `context` is held by reference and must outlive the row.
    return Route::page(page.path, [&context, path = page.path, entry = page.railEntry(),
                                   start = std::move(start)](const RouterState &state) {
        const PageFactory page = start(state);
        return inHomeFrame(context, grantedOrNoAccess(context, storedRole(context), path, page),
                           entry);
    });
}

FramedRoute::Start
FramedRoute::listStart(std::function<void(const ListQuery &)> search,
                       std::function<std::unique_ptr<QWidget>(const ListQuery &)> make) {
    return [search = std::move(search), make = std::move(make)](const RouterState &state) {
        // The query is read afresh on each visit and copied into the factory, so the search posted
        // here and the page made later agree on it.
        const ListQuery query = ListQuery::read(state);
        search(query);
        return PageFactory([make, query] { return make(query); });
    };
}

PageBuilder FramedRoute::errorPage(const AppContext &context) {
    return [&context](const RouterState &) -> std::unique_ptr<QWidget> {
        // Signed out there is no frame, and no user for a header.
        if (!context.auth.state()->isAuthenticated)
            return std::make_unique<ErrorPage>();
        // The header is passed as a raw pointer because ErrorPage's layout becomes its owner.
        auto page = std::make_unique<ErrorPage>(new PageHeader(
            context, QStringLiteral(":/assets/icons/error.svg"), QStringLiteral("Error")));
        return inHomeFrame(context, std::move(page), QString());
    };
}

std::unique_ptr<QWidget> FramedRoute::grantedOrNoAccess(const AppContext &context,
                                                        const QString &role,
                                                        const QString &permissionPath,
                                                        const PageFactory &page) {
    // An empty factory, a refused path and a factory that returns null all end in NoAccess, so
    // callers get a widget in each case.
    if (page && isGranted(context, role, permissionPath)) {
        if (auto content = page())
            return content;
    }
    return noAccess();
}

bool FramedRoute::isGranted(const AppContext &context, const QString &role,
                            const QString &permissionPath) {
    return RoutePermission(context.vault).checkRoutePermission(role, permissionPath);
}

std::unique_ptr<QWidget> FramedRoute::noAccess() {
    return std::make_unique<NoAccess>();
}

std::unique_ptr<QWidget> FramedRoute::inHomeFrame(const AppContext &context,
                                                  std::unique_ptr<QWidget> content, QString entry) {
    // release() hands the content to HomePage, whose layout makes it a child; from then on the
    // frame deletes it.
    return std::make_unique<HomePage>(context, content.release(), std::move(entry));
}

QString FramedRoute::storedRole(const AppContext &context) {
    // With no stored role this gives an empty string, which goes to the permission test like any
    // other role.
    return context.vault.getUserInformation().value(QStringLiteral("role")).toString();
}
