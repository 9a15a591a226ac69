#pragma once

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "ui/shared/navigation/holder_maker.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

#include <type_traits>

namespace order_editor {

// The home row of the document editor `Page` (new order, new invoice, new
// credit note): it asks the session's sellers for the editor's picker and
// makes the page with the pickers' holders, `make` for the page's own holder
// and, for an editor that takes them, the query's "clientId" (a client's
// identification) and "productId" (a product code), both texts taken as they
// came.
template <typename Page>
Route editorRoute(const AppContext &context, const FeaturePage &page,
                  SessionHolder<SellersBloc> sellerList, SessionHolder<ClientsBloc> clientList,
                  HolderMaker<typename Page::Holder> make) {
    using Make = HolderMaker<typename Page::Holder>;
    return FramedRoute::home(context, page, [=, &context](const RouterState &state) {
        SellersBloc &sellers = *sellerList;
        ClientsBloc &clients = *clientList;
        sellers.add(FetchSellers());
        if constexpr (std::is_constructible_v<Page, const AppContext &, SellersBloc &,
                                              ClientsBloc &, Make>) {
            return PageFactory([&context, &sellers, &clients, make] {
                return std::make_unique<Page>(context, sellers, clients, make);
            });
        } else {
            const auto client = state.queryParameter("clientId");
            const auto product = state.queryParameter("productId");
            return PageFactory([&context, &sellers, &clients, make, client, product] {
                return std::make_unique<Page>(context, sellers, clients, make, client, product);
            });
        }
    });
}

} // namespace order_editor
