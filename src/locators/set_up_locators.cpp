/*
 * Fills the global locator with one instance of each bloc and of the database service. Everything
 * is constructed at once, in the order listed, not on first use. Code that gets objects from the
 * locator, such as the provider factories and the invoice creation gate, depends on this having
 * run.
 */
#include "locators/set_up_locators.h"

#include "locators/locator.h"

#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/clients/clients_bloc.h"
#include "domain/blocs/company/company_bloc.h"
#include "domain/blocs/credit_notes/credit_notes_bloc.h"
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
// T must be default constructible. The unique_ptr hands ownership to the locator, so users of
// locator.get work with an object they do not own.
template <typename T> void add() { locator.registerSingleton(std::make_unique<T>()); }
} // namespace

// The order matters to any constructor that looks up another type in the locator: that type has to
// be added on an earlier line. A bloc listed in AppProviders::providers must also be added here,
// since its factory gets it from the locator.
void setUpLocators() {
    add<AuthBloc>();
    add<ParametersBloc>();
    add<SettingsFamiliesBloc>();
    add<SettingsParametersBloc>();
    add<SettingsSellersBloc>();
    add<SettingsTaxesBloc>();
    add<SettingsWarehouseBloc>();
    // Starts with the empty settings model and the ready status.
    add<SettingsUserBloc>();
    add<SellersBloc>();
    add<UIBloc>();
    // The blocs added above are constructed before this service is registered, so their
    // constructors cannot obtain it from the locator.
    add<DatabaseService>();
    add<ClientsBloc>();
    add<FamiliesBloc>();
    // Reached through the locator only, as AppProviders has no entry for it.
    add<CreditNotesBloc>();
    add<InvoicesBloc>();
    add<OrdersBloc>();
    add<ProductsBloc>();
    add<TaxesBloc>();
    add<WarehousesBloc>();
    add<CompanyBloc>();
    add<DashboardBloc>();
    add<DashboardAdminBloc>();
    add<SettingsTemplatesBloc>();
    add<NewInvoiceBloc>();
    add<DrawerBalanceBloc>();
    add<KitchenBloc>();
    add<NewOrderBloc>();
    add<RolesPermissionsBloc>();
    add<UsersRolesBloc>();
    add<UsersActivationBloc>();
    add<PricesRangeBloc>();
    add<UsersUpdateBloc>();
}
