/*
 * Checks the application's shared object registry and the provider entries built on top of it.
 * Each test starts from a registry filled by setUpLocators and ends with it reset, so instances
 * and posted events do not carry over into the next one. Lists of type_index values, compared
 * element by element, pin down both which types are present and their order.
 */
#include "app/app_providers.h"
#include "app/set_up_locators.h"
#include "platform/registry/locator.h"

#include "domain/account/auth_bloc.h"
#include "domain/catalog/families_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/invoices/new_invoice_bloc.h"
#include "domain/kitchen/kitchen_bloc.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/orders/orders_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "server/vault/database_service.h"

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

    // Sixteen types are expected, DatabaseService among them. Swapping two registrations fails the
    // comparison even though the count still matches.
    void registryHoldsTheThirtyTwoInstancesInOrder() {
        const auto expected =
            types<AuthBloc, ParametersBloc, SettingsSellersBloc, SettingsUserBloc, SellersBloc,
                  UIBloc, DatabaseService, ClientsBloc, FamiliesBloc, CreditNotesBloc, InvoicesBloc,
                  OrdersBloc, CompanyBloc, NewInvoiceBloc, KitchenBloc, NewOrderBloc>();
        QCOMPARE(locator.count(), 16);
        QVERIFY(locator.registrationOrder() == expected);
        // One instance per type, the same at every reading.
        QCOMPARE(locator.get<AuthBloc>(), locator.get<AuthBloc>());
        QCOMPARE(locator.get<AuthBloc>()->state()->isAuthenticated, false);
    }

    // Fourteen of the sixteen registered types have an entry; DatabaseService and CreditNotesBloc
    // have none. The entries keep an order of their own, with FamiliesBloc second here but ninth
    // in the registry.
    void topEntriesAreThirtyWithoutCreditNotes() {
        const auto expected =
            types<AuthBloc, FamiliesBloc, ParametersBloc, SettingsSellersBloc, SettingsUserBloc,
                  SellersBloc, UIBloc, ClientsBloc, InvoicesBloc, OrdersBloc, CompanyBloc,
                  NewInvoiceBloc, KitchenBloc, NewOrderBloc>();
        const ProviderScope scope(AppProviders::providers());
        QVERIFY(scope.types() == expected);
        // Each entry hands down the registry's instance; credit notes are read from the registry.
        QCOMPARE(scope.read<OrdersBloc>(), locator.get<OrdersBloc>());
        // Reading a type that has no entry gives null.
        QCOMPARE(scope.read<CreditNotesBloc>(), nullptr);
        QVERIFY(locator.get<CreditNotesBloc>() != nullptr);
    }

    void authEntryPostsTheSplashEventOnceWhenCreated() {
        // The spy must exist before the scope is built, because the event is posted during
        // construction and a spy misses signals emitted before it was made.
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
