/*
 * Hooks the invoice screens into the application: an InvoicesBloc registered per session, then
 * routes for the list, a single invoice and a new invoice. The list route takes two callbacks fed
 * with a ListQuery, one posting the search to the bloc and one building the page on that bloc. The
 * callbacks look blocs up in the locator when they run, not when they are registered.
 */
#include "ui/invoices/invoices_feature.h"

#include "domain/clients/clients_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "ui/invoices/invoices_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/invoices/view_invoice_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

// The callbacks hold `context` by reference, so the object behind features.context() has to
// outlive them.
void registerInvoices(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<InvoicesBloc>(
        [&context] { return std::make_unique<InvoicesBloc>(context.ui); });
    features.addRoutes({
        FramedRoute::list<InvoicesPage>(
            context, NavigationItems::invoices,
            [](const ListQuery &query) {
                locator.get<InvoicesBloc>()->add(SearchInvoiceEvent(query.record()));
            },
            [&context](const ListQuery &query) {
                return std::make_unique<InvoicesPage>(context, *locator.get<InvoicesBloc>(), query);
            }),
        FramedRoute::documentView<ViewInvoicePage>(context, NavigationItems::invoices, "invoiceId"),
        // As the new order's: texts to search, taken as they came.
        FramedRoute::home(context, NewInvoicePage::route, NavigationItems::invoices,
                          [&context](const RouterState &state) {
                              SellersBloc &sellers = *locator.get<SellersBloc>();
                              ClientsBloc &clients = *locator.get<ClientsBloc>();
                              sellers.add(FetchSellers());
                              const auto client = state.queryParameter("clientId");
                              const auto product = state.queryParameter("productId");
                              // This factory can run after the enclosing callback has returned, so
                              // the two texts are captured by value; `sellers` and `clients` refer
                              // to the blocs themselves, not to locals.
                              return PageFactory([&context, &sellers, &clients, client, product] {
                                  return std::make_unique<NewInvoicePage>(context, sellers, clients,
                                                                          client, product);
                              });
                          }),
    });
}
