/*
 * Lists the blocs offered to the application and resolves them into a scope that can be searched
 * by type. The list holds only types and factories, so nothing is fetched until a ProviderScope is
 * built from it. Each factory then asks the locator for its registered object, which means
 * setUpLocators has to run first. Lookups afterwards use the pointers kept by the scope and do not
 * go back to the locator.
 */
#include "locators/app_providers.h"

#include "locators/locator.h"

#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/clients/clients_bloc.h"
#include "domain/blocs/company/company_bloc.h"
#include "domain/blocs/drawer_balance/drawer_balance_bloc.h"
#include "domain/blocs/families/families_bloc.h"
#include "domain/blocs/invoices/invoices_bloc.h"
#include "domain/blocs/kitchen/kitchen_bloc.h"
#include "domain/blocs/new_invoice/new_invoice_bloc.h"
#include "domain/blocs/new_order/new_order_bloc.h"
#include "domain/blocs/orders/orders_bloc.h"
#include "domain/blocs/parameters/parameters_bloc.h"
#include "domain/blocs/prices_range/prices_range_bloc.h"
#include "domain/blocs/products/products_bloc.h"
#include "domain/blocs/sellers/sellers_bloc.h"
#include "domain/blocs/settings/families/settings_families_bloc.h"
#include "domain/blocs/settings/parameters/settings_parameters_bloc.h"
#include "domain/blocs/settings/roles_permissions/roles_permissions_bloc.h"
#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "domain/blocs/settings/taxes/settings_taxes_bloc.h"
#include "domain/blocs/settings/templates/settings_templates_bloc.h"
#include "domain/blocs/settings/user/settings_user_bloc.h"
#include "domain/blocs/settings/users_activation/users_activation_bloc.h"
#include "domain/blocs/settings/users_roles/users_roles_bloc.h"
#include "domain/blocs/settings/users_update/users_update_bloc.h"
#include "domain/blocs/settings/warehouses/settings_warehouse_bloc.h"
#include "domain/blocs/stats_dashboard/dashboard_bloc.h"
#include "domain/blocs/stats_dashboard_admin/dashboard_admin_bloc.h"
#include "domain/blocs/taxes/taxes_bloc.h"
#include "domain/blocs/ui/ui_bloc.h"
#include "domain/blocs/warehouses/warehouses_bloc.h"

namespace {
// The cast to BlocBase gives every factory the same return type, while the entry keeps T itself as
// the key for lookups.
template <typename T> ProviderEntry entry() {
    return {std::type_index(typeid(T)), [] { return static_cast<BlocBase *>(locator.get<T>()); }};
}
} // namespace

// CreditNotesBloc and DatabaseService are registered in the locator but have no entry here, so a
// scope built from this list does not find them.
std::vector<ProviderEntry> AppProviders::providers() {
    return {
        {std::type_index(typeid(AuthBloc)),
         [] {
             // Fetching this bloc also posts the event that starts authentication. Being the first
             // entry, it does so before the other blocs are fetched, and it does so again for each
             // scope built from the list.
             AuthBloc *auth = locator.get<AuthBloc>();
             auth->add(AuthenticateSplashUser{});
             return static_cast<BlocBase *>(auth);
         }},
        entry<FamiliesBloc>(),
        entry<ParametersBloc>(),
        entry<SettingsFamiliesBloc>(),
        entry<SettingsParametersBloc>(),
        entry<SettingsSellersBloc>(),
        entry<SettingsTaxesBloc>(),
        entry<SettingsUserBloc>(),
        entry<SettingsWarehouseBloc>(),
        entry<SellersBloc>(),
        entry<UIBloc>(),
        entry<ClientsBloc>(),
        entry<InvoicesBloc>(),
        entry<OrdersBloc>(),
        entry<ProductsBloc>(),
        entry<TaxesBloc>(),
        entry<WarehousesBloc>(),
        entry<CompanyBloc>(),
        entry<SettingsTemplatesBloc>(),
        entry<NewInvoiceBloc>(),
        entry<DashboardBloc>(),
        entry<DashboardAdminBloc>(),
        entry<DrawerBalanceBloc>(),
        entry<KitchenBloc>(),
        entry<NewOrderBloc>(),
        entry<RolesPermissionsBloc>(),
        entry<UsersRolesBloc>(),
        entry<UsersActivationBloc>(),
        entry<PricesRangeBloc>(),
        entry<UsersUpdateBloc>(),
    };
}

// Runs the factories in list order, once each, including any side effect such as the
// authentication event.
ProviderScope::ProviderScope(const std::vector<ProviderEntry> &entries) {
    _instances.reserve(entries.size());
    for (const ProviderEntry &e : entries)
        _instances.emplace_back(e.type, e.create());
}

// Keeps the order of the entries the scope was built from.
std::vector<std::type_index> ProviderScope::types() const {
    std::vector<std::type_index> result;
    for (const auto &[type, instance] : _instances)
        result.push_back(type);
    return result;
}

// A linear search for the exact type: asking for a base class such as BlocBase does not find a
// derived bloc. Should a type be listed twice, the first entry wins.
BlocBase *ProviderScope::find(const std::type_info &type) const {
    for (const auto &[t, instance] : _instances) {
        if (t == std::type_index(type))
            return instance;
    }
    // An unlisted type is an ordinary result here, so callers have to handle null.
    return nullptr;
}
