/*
 * Registers the credit-notes bloc for each session and three routes: the list, the view of one
 * note and the form for a new one. The list route posts a search built from the query and has a
 * separate callback that builds the page. The new-note route requests the sellers first and then
 * returns a factory for its page.
 */
#include "ui/credit_notes/credit_notes_feature.h"

#include "domain/clients/clients_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/credit_notes/view_credit_note_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerCreditNotes(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<CreditNotesBloc>(
        [&context] { return std::make_unique<CreditNotesBloc>(context.ui); });
    features.addRoutes({
        FramedRoute::list<CreditNotesPage>(
            context, NavigationItems::creditNotes,
            [](const ListQuery &query) {
                // The search takes its terms from the route's query, so a new query on the route
                // means a new search.
                locator.get<CreditNotesBloc>()->add(SearchCreditNoteEvent(query.record()));
            },
            [&context](const ListQuery &query) {
                return std::make_unique<CreditNotesPage>(context, *locator.get<CreditNotesBloc>(),
                                                         query);
            }),
        FramedRoute::documentView<ViewCreditNotePage>(context, NavigationItems::creditNotes,
                                                      "creditNoteId"),
        FramedRoute::home(context, NewCreditNotePage::route, NavigationItems::creditNotes,
                          [&context](const RouterState &) {
                              // Both blocs are looked up when the route is entered and passed on
                              // by reference, so they must be registered by then and must outlive
                              // the page built from them.
                              SellersBloc &sellers = *locator.get<SellersBloc>();
                              ClientsBloc &clients = *locator.get<ClientsBloc>();
                              sellers.add(FetchSellers());
                              return PageFactory([&context, &sellers, &clients] {
                                  return std::make_unique<NewCreditNotePage>(context, sellers,
                                                                             clients);
                              });
                          }),
    });
}
