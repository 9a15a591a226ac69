/*
 * Constructs the blocs and the database service one after another and hands ownership of each to
 * the shared `locator`, then gives the session a handler that signs the user out through the
 * registered AuthBloc.
 */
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
#include "server/network/session.h"
#include "server/vault/database_service.h"

namespace {
// The object is fully built by make_unique before the registry receives it, so T needs a default
// constructor, and the order of the calls below is the order of construction.
template <typename T> void add() {
    locator.registerSingleton(std::make_unique<T>());
}
} // namespace

void setUpLocators() {
    add<AuthBloc>();
    add<ParametersBloc>();
    add<SettingsSellersBloc>();
    add<SettingsUserBloc>();
    add<SellersBloc>();
    add<UIBloc>();
    add<DatabaseService>();
    add<ClientsBloc>();
    add<FamiliesBloc>();
    add<CreditNotesBloc>();
    add<InvoicesBloc>();
    add<OrdersBloc>();
    add<CompanyBloc>();
    add<NewInvoiceBloc>();
    add<KitchenBloc>();
    add<NewOrderBloc>();
    // A call without a complete token pair, or a failed refresh, signs the user out.
    Session::setSignOutHandler([] {
        // Looked up when the handler runs, not when it is set, so a sign-out with no AuthBloc
        // registered does nothing.
        if (locator.isRegistered<AuthBloc>())
            locator.get<AuthBloc>()->add(SetUnauthenticatedEvent{});
    });
}
