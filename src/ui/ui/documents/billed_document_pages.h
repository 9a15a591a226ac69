#pragma once

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "ui/order_editor/editor_route.h"
#include "ui/shared/navigation/holder_maker.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

#include <QString>

// Where the pages of one kind of billed document stand: its list on the rail
// (`list`), and its editor and stored view among the document pages, under the
// list; the view reads the document's number from the query's `idKey`.
struct BilledDocumentPlaces {
    FeaturePage list;
    int editorOrder = 0;
    int viewOrder = 0;
    QString idKey;
};

// The pages of one kind of billed document, invoices or credit notes, as its
// registration declares them: the list page `ListPage` on the session's
// `ListHolder` (searched with `Search`), the stored view `ViewPage` and the
// editor `EditorPage`, whose pickers are the session's sellers and clients.
// The registration hands in the makers of the holders, with the repositories
// it built.
template <typename ListPage, typename ListHolder, typename Search, typename ViewPage,
          typename EditorPage>
void addBilledDocumentPages(FeatureRegistry &features, const BilledDocumentPlaces &places,
                            std::function<std::unique_ptr<ListHolder>()> makeList,
                            HolderMaker<typename ViewPage::Holder> makeView,
                            HolderMaker<typename EditorPage::Holder> makeEditor) {
    const AppContext &context = features.context();
    // The editor's pickers.
    const SessionHolder<SellersBloc> sellerList = features.uses<SellersBloc>();
    const SessionHolder<ClientsBloc> clientList = features.uses<ClientsBloc>();
    const SessionHolder<ListHolder> listHolder =
        features.addPerSession<ListHolder>(std::move(makeList));
    const FeaturePage create =
        FeaturePage::document(EditorPage::route, places.editorOrder, ListPage::route);
    const FeaturePage view =
        FeaturePage::document(ViewPage::route, places.viewOrder, ListPage::route);
    features.addPage(
        places.list,
        FramedRoute::list<ListPage>(
            context, places.list,
            [listHolder](const ListQuery &query) { listHolder->add(Search(query.record())); },
            [&context, listHolder](const ListQuery &query) {
                return std::make_unique<ListPage>(context, *listHolder, query);
            }));
    features.addPage(view, FramedRoute::documentView<ViewPage>(context, view, places.idKey,
                                                               std::move(makeView)));
    features.addPage(create, order_editor::editorRoute<EditorPage>(
                                 context, create, sellerList, clientList, std::move(makeEditor)));
}
