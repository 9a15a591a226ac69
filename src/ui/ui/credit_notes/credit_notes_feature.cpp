#include "ui/credit_notes/credit_notes_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/templates/templates_repository.h"
#include "ui/credit_notes/credit_notes_page.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/credit_notes/view_credit_note_page.h"
#include "ui/order_editor/editor_route.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerCreditNotes(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The editors' pickers.
    const SessionHolder<SellersBloc> sellerList = features.uses<SellersBloc>();
    const SessionHolder<ClientsBloc> clientList = features.uses<ClientsBloc>();
    features.addPerSession<CreditNotesBloc>([&context] {
        return std::make_unique<CreditNotesBloc>(context.ui,
                                                 std::make_shared<CreditNotesRepository>());
    });
    const FeaturePage list{.path = CreditNotesPage::route,
                           .order = 70,
                           .label = QStringLiteral("Credit Notes"),
                           .icon = QStringLiteral("invoice"),
                           .module = QStringLiteral("creditnotes"),
                           .actions = {ActionKeys::CreditNotes::cancel}};
    const FeaturePage create =
        FeaturePage::document(NewCreditNotePage::route, 60, CreditNotesPage::route);
    const FeaturePage view =
        FeaturePage::document(ViewCreditNotePage::route, 70, CreditNotesPage::route);
    features.addPage(list, FramedRoute::list<CreditNotesPage>(
                               context, list,
                               [](const ListQuery &query) {
                                   locator.get<CreditNotesBloc>()->add(
                                       SearchCreditNoteEvent(query.record()));
                               },
                               [&context](const ListQuery &query) {
                                   return std::make_unique<CreditNotesPage>(
                                       context, *locator.get<CreditNotesBloc>(), query);
                               }));
    // What the pages of one credit note ask the server, for the holder each visit makes.
    const auto stored = std::make_shared<CreditNotesRepository>();
    const OrderEditorRepositories editing{
        .clients = std::make_shared<ClientsRepository>(),
        .products = std::make_shared<ProductsRepository>(),
        .documents = {.templates = std::make_shared<TemplatesRepository>(),
                      .auth = context.auth.accounts()}};
    features.addPage(view, FramedRoute::documentView<ViewCreditNotePage>(
                               context, view, "creditNoteId", [&context, stored, editing] {
                                   return std::make_unique<ViewCreditNoteBloc>(
                                       context.ui, context.auth.userData(), stored,
                                       editing.documents);
                               }));
    features.addPage(create,
                     order_editor::editorRoute<NewCreditNotePage>(
                         context, create, sellerList, clientList, [&context, stored, editing] {
                             return std::make_unique<NewCreditNoteBloc>(
                                 context.ui, context.vault, context.auth.userData(), stored,
                                 std::make_shared<InvoicesRepository>(), editing);
                         }));
}
