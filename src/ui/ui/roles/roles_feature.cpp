/*
 * Registers the two role pages with the application. Each gets a bloc made once per session by a
 * factory, a page description and a route. When a route is entered, its lambda first adds a search
 * event to the session's bloc and then returns a factory that builds the page around that same
 * bloc. Both blocs also receive a refresh object from refreshOf, which can make the company bloc
 * fetch its data again.
 */
#include "ui/roles/roles_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/roles/roles_permissions_bloc.h"
#include "domain/roles/users_roles_bloc.h"
#include "records/roles/roles_permissions.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/roles/roles_routes_repository.h"
#include "server/roles/users_roles_repository.h"
#include "ui/roles/roles_permissions_page.h"
#include "ui/roles/users_roles_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

namespace {
// The session's own company holder is asked, whichever session it is.
RoleChangeRefresh refreshOf(const AppContext &context, SessionHolder<CompanyBloc> company) {
    // Called from within the bloc factories, so the user data and the accounts are asked for when
    // a bloc is made and not at registration.
    return RoleChangeRefresh(
        context.vault, context.pages, context.auth.userData(),
        [company] {
            // The holder may have no company bloc behind it when the refresh runs; then the
            // company part of the refresh does nothing.
            if (company.registered())
                company->add(GetCompanyDataEvent{});
        },
        context.auth.accounts());
}
} // namespace

void registerRoles(FeatureRegistry &features) {
    // The bloc factories and the route lambdas capture this reference and run after registerRoles
    // has returned, so the context must outlive them all.
    const AppContext &context = features.context();
    const SessionHolder<CompanyBloc> company = features.uses<CompanyBloc>();
    const SessionHolder<RolesPermissionsBloc> rolesHolder =
        features.addPerSession<RolesPermissionsBloc>([&context, company] {
            return std::make_unique<RolesPermissionsBloc>(
                context.ui, refreshOf(context, company), std::make_shared<RolesRoutesRepository>());
        });
    const SessionHolder<UsersRolesBloc> usersRolesHolder =
        features.addPerSession<UsersRolesBloc>([&context, company] {
            return std::make_unique<UsersRolesBloc>(refreshOf(context, company),
                                                    std::make_shared<UsersRolesRepository>());
        });
    // RolesPermissionsPage checks these same three keys for its create button, its editors and its
    // delete icons. A key changed here has to change there too.
    const FeaturePage roles{.path = RolesPermissionsPage::route,
                            .area = PageArea::settings,
                            .order = 100,
                            .label = QStringLiteral("Roles/Permissions"),
                            .module = QStringLiteral("rolespermissions"),
                            .actions = {ActionKeys::Roles::create, ActionKeys::Roles::edit,
                                        ActionKeys::Roles::delete_}};
    const FeaturePage usersRoles{.path = UsersRolesPage::route,
                                 .area = PageArea::settings,
                                 .order = 110,
                                 .label = QStringLiteral("Users Roles"),
                                 .module = QStringLiteral("usersroles"),
                                 .actions = {ActionKeys::RolesUsers::edit}};
    features.addPage(roles, FramedRoute::settings<SettingsPage>(
                                context, roles, [&context, rolesHolder](const RouterState &) {
                                    // The search starts before the page exists. The page therefore
                                    // draws the state it finds when it is built and follows the
                                    // bloc from there.
                                    rolesHolder->add(SearchRolesRoutesEvent{});
                                    // The permissions and the module words are taken when the page
                                    // is built, so a page built later works with the values of
                                    // that moment.
                                    return PageFactory([&context, rolesHolder] {
                                        return std::make_unique<RolesPermissionsPage>(
                                            *rolesHolder, context.ui,
                                            RoutePermission(context.vault),
                                            context.pages.moduleWords());
                                    });
                                }));
    features.addPage(usersRoles,
                     FramedRoute::settings<SettingsPage>(
                         context, usersRoles, [&context, usersRolesHolder](const RouterState &) {
                             // The order is the same as for the roles page: the search is
                             // requested first, the page is built afterwards.
                             usersRolesHolder->add(SearchUserRolesEvent{});
                             return PageFactory([&context, usersRolesHolder] {
                                 return std::make_unique<UsersRolesPage>(
                                     *usersRolesHolder, RoutePermission(context.vault));
                             });
                         }));
}
