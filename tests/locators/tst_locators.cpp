#include "locators/locator.h"
#include "locators/set_up_locators.h"
#include "locators/app_providers.h"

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

#include <QSignalSpy>
#include <QTest>

namespace {
template <typename... T> std::vector<std::type_index> types() {
    return {std::type_index(typeid(T))...};
}
} // namespace

class TestLocators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpLocators(); }
    void cleanup() { locator.reset(); }

    void registryHoldsTheThirtyTwoInstancesInOrder() {
        const auto expected =
            types<AuthBloc, ParametersBloc, SettingsFamiliesBloc, SettingsParametersBloc,
                  SettingsSellersBloc, SettingsTaxesBloc, SettingsWarehouseBloc, SettingsUserBloc,
                  SellersBloc, UIBloc, DatabaseService, ClientsBloc, FamiliesBloc,
                  CreditNotesBloc, InvoicesBloc, OrdersBloc, ProductsBloc, TaxesBloc,
                  WarehousesBloc, CompanyBloc, DashboardBloc, DashboardAdminBloc,
                  SettingsTemplatesBloc, NewInvoiceBloc, DrawerBalanceBloc, KitchenBloc,
                  NewOrderBloc, RolesPermissionsBloc, UsersRolesBloc, UsersActivationBloc,
                  PricesRangeBloc, UsersUpdateBloc>();
        QCOMPARE(locator.count(), 32);
        QVERIFY(locator.registrationOrder() == expected);
        // One instance per type, the same at every reading.
        QCOMPARE(locator.get<AuthBloc>(), locator.get<AuthBloc>());
        QCOMPARE(locator.get<AuthBloc>()->state()->isAuthenticated, false);
    }

    void topEntriesAreThirtyWithoutCreditNotes() {
        const auto expected =
            types<AuthBloc, FamiliesBloc, ParametersBloc, SettingsFamiliesBloc,
                  SettingsParametersBloc, SettingsSellersBloc, SettingsTaxesBloc, SettingsUserBloc,
                  SettingsWarehouseBloc, SellersBloc, UIBloc, ClientsBloc, InvoicesBloc,
                  OrdersBloc, ProductsBloc, TaxesBloc, WarehousesBloc, CompanyBloc,
                  SettingsTemplatesBloc, NewInvoiceBloc, DashboardBloc, DashboardAdminBloc,
                  DrawerBalanceBloc, KitchenBloc, NewOrderBloc, RolesPermissionsBloc,
                  UsersRolesBloc, UsersActivationBloc, PricesRangeBloc, UsersUpdateBloc>();
        const ProviderScope scope(AppProviders::providers());
        QVERIFY(scope.types() == expected);
        // Each entry hands down the registry's instance; credit notes are read from the registry.
        QCOMPARE(scope.read<OrdersBloc>(), locator.get<OrdersBloc>());
        QCOMPARE(scope.read<CreditNotesBloc>(), nullptr);
        QVERIFY(locator.get<CreditNotesBloc>() != nullptr);
    }

    void authEntryPostsTheSplashEventOnceWhenCreated() {
        QSignalSpy added(locator.get<AuthBloc>(), &BlocBase::eventAdded);
        const auto entries = AppProviders::providers(); // describing entries posts nothing
        QCOMPARE(added.size(), 0);
        const ProviderScope scope(entries);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toByteArray(),
                 QByteArray(typeid(AuthenticateSplashUser).name()));
    }
};

QTEST_GUILESS_MAIN(TestLocators)
#include "tst_locators.moc"
