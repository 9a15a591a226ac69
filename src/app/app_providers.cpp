/*
 * Describes the state holders given to the view tree and keeps the fetched ones for lookup by
 * type. providers() only lists the entries; ProviderScope runs each create() once, in list order,
 * and that is when the registry is asked. The scope keeps plain pointers and deletes nothing, so
 * it must not be read after the holders are gone.
 */
#include "app/app_providers.h"

#include "platform/registry/locator.h"

#include "domain/account/auth_bloc.h"
#include "domain/catalog/families_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/company/company_bloc.h"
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

namespace {
template <typename T> ProviderEntry entry() {
    // The cast to BlocBase is undone by read<T>() with a static_cast, which holds only while the
    // key and the fetched holder name the same T.
    return {std::type_index(typeid(T)), [] { return static_cast<BlocBase *>(locator.get<T>()); }};
}
} // namespace

std::vector<ProviderEntry> AppProviders::providers() {
    return {
        {std::type_index(typeid(AuthBloc)),
         [] {
             AuthBloc *auth = locator.get<AuthBloc>();
             // As the first entry, it posts the restore of a stored sign-in before the other
             // holders are fetched.
             auth->add(AuthenticateSplashUser{});
             return static_cast<BlocBase *>(auth);
         }},
        entry<FamiliesBloc>(),
        entry<ParametersBloc>(),
        entry<SettingsSellersBloc>(),
        entry<SettingsUserBloc>(),
        entry<SellersBloc>(),
        entry<UIBloc>(),
        entry<ClientsBloc>(),
        entry<InvoicesBloc>(),
        entry<OrdersBloc>(),
        entry<CompanyBloc>(),
        entry<NewInvoiceBloc>(),
        entry<KitchenBloc>(),
        entry<NewOrderBloc>(),
    };
}

ProviderScope::ProviderScope(const std::vector<ProviderEntry> &entries) {
    _instances.reserve(entries.size());
    for (const ProviderEntry &e : entries)
        _instances.emplace_back(e.type, e.create());
}

std::vector<std::type_index> ProviderScope::types() const {
    std::vector<std::type_index> result;
    for (const auto &[type, instance] : _instances)
        result.push_back(type);
    return result;
}

BlocBase *ProviderScope::find(const std::type_info &type) const {
    // The first match wins, so a type listed twice would give its earlier entry.
    for (const auto &[t, instance] : _instances) {
        if (t == std::type_index(type))
            return instance;
    }
    return nullptr;
}
