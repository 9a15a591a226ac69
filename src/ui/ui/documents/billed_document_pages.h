#pragma once

#include "domain/account/auth_bloc.h"
#include "domain/billing/billed_documents_events.h"
#include "domain/clients/clients_bloc.h"
#include "domain/order_editor/order_document.h"
#include "domain/sellers/sellers_bloc.h"
#include "ui/order_editor/editor_route.h"
#include "ui/shared/navigation/holder_maker.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

#include <QString>

#include <memory>

class ParametersRepositoryInterface;

// Where the pages of one kind of billed document stand: its list on the rail,
// in the place `order` with the label key `label` and the picture `icon`, and
// its editor and stored view among the document pages, under the list. The
// list's module of grants and its action key (the invalidation) are the kind's.
struct BilledDocumentPlaces {
    int order = 0;
    QString label;
    QString icon;
    int editorOrder = 0;
    int viewOrder = 0;
};

// The pages of one kind of billed document, invoices or credit notes, as its
// registration declares them: the list page `ListPage` on the session's
// `ListHolder`, the stored view `ViewPage` (which reads the document's number
// from the query's key of the kind) and the editor `EditorPage`, whose pickers
// are the session's sellers and clients. The list and view holders work on
// the kind's resource `stored`, the view's prints on `documents`, its card
// names on `parameters`; the registration hands in the maker of the editor's
// holder.
template <typename ListPage, typename ListHolder, typename ViewPage, typename EditorPage,
          typename Stored>
void addBilledDocumentPages(FeatureRegistry &features, const BilledDocumentPlaces &places,
                            std::shared_ptr<Stored> stored, DocumentRepositories documents,
                            std::shared_ptr<ParametersRepositoryInterface> parameters,
                            HolderMaker<typename EditorPage::Holder> makeEditor) {
    using Kind = typename ListHolder::DocumentKind;
    using Search = billed::SearchDocumentsEvent<Kind>;
    const AppContext &context = features.context();
    // The editor's pickers.
    const SessionHolder<SellersBloc> sellerList = features.uses<SellersBloc>();
    const SessionHolder<ClientsBloc> clientList = features.uses<ClientsBloc>();
    const SessionHolder<ListHolder> listHolder = features.addPerSession<ListHolder>(
        [&context, stored] { return std::make_unique<ListHolder>(context.ui, stored); });
    HolderMaker<typename ViewPage::Holder> makeView = [&context, stored, documents, parameters] {
        return std::make_unique<typename ViewPage::Holder>(context.ui, context.auth.userData(),
                                                           stored, documents, parameters);
    };
    const FeaturePage list{.path = ListPage::route,
                           .order = places.order,
                           .label = places.label,
                           .icon = places.icon,
                           .module = Kind::module,
                           .actions = {Kind::cancelAction}};
    const FeaturePage create =
        FeaturePage::editor(EditorPage::route, places.editorOrder, ListPage::route, Kind::draftKind,
                            Kind::draftWaitingKey);
    const FeaturePage view =
        FeaturePage::document(ViewPage::route, places.viewOrder, ListPage::route);
    features.addPage(
        list, FramedRoute::list<ListPage>(
                  context, list,
                  [listHolder](const ListQuery &query) { listHolder->add(Search(query.record())); },
                  [&context, listHolder](const ListQuery &query) {
                      return std::make_unique<ListPage>(context, *listHolder, query);
                  }));
    features.addPage(
        view, FramedRoute::documentView<ViewPage>(context, view, Kind::idKey, std::move(makeView)));
    features.addPage(create, order_editor::editorRoute<EditorPage>(
                                 context, create, sellerList, clientList, std::move(makeEditor)));
}
