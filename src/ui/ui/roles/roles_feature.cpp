#include "ui/roles/roles_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/roles/roles_permissions_bloc.h"
#include "domain/roles/users_roles_bloc.h"
#include "platform/registry/locator.h"
#include "records/roles/roles_permissions.h"
#include "records/shared/permissions/feature_pages.h"
#include "ui/roles/roles_permissions_page.h"
#include "ui/roles/users_roles_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

namespace {
// The session's own company holder is asked, whichever session it is.
RoleChangeRefresh refreshOf(const AppContext &context, SessionHolder<CompanyBloc> company) {
    return RoleChangeRefresh(context.vault, context.pages, context.auth.userData(), [company] {
        if (company.registered())
            company->add(GetCompanyDataEvent{});
    });
}
} // namespace

void registerRoles(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const SessionHolder<CompanyBloc> company = features.uses<CompanyBloc>();
    features.addPerSession<RolesPermissionsBloc>([&context, company] {
        return std::make_unique<RolesPermissionsBloc>(context.ui, refreshOf(context, company));
    });
    features.addPerSession<UsersRolesBloc>([&context, company] {
        return std::make_unique<UsersRolesBloc>(refreshOf(context, company));
    });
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
    features.addPage(
        roles, FramedRoute::settings<SettingsPage>(context, roles, [&context](const RouterState &) {
            locator.get<RolesPermissionsBloc>()->add(SearchRolesRoutesEvent{});
            return PageFactory([&context] {
                return std::make_unique<RolesPermissionsPage>(
                    *locator.get<RolesPermissionsBloc>(), context.ui,
                    RoutePermission(context.vault), context.pages.moduleWords());
            });
        }));
    features.addPage(
        usersRoles,
        FramedRoute::settings<SettingsPage>(context, usersRoles, [&context](const RouterState &) {
            locator.get<UsersRolesBloc>()->add(SearchUserRolesEvent{});
            return PageFactory([&context] {
                return std::make_unique<UsersRolesPage>(*locator.get<UsersRolesBloc>(),
                                                        RoutePermission(context.vault));
            });
        }));
}
