/*
 * Turns the one-shot states of an editor's holder into pop-ups, dialogs and navigation over its
 * page. The state's signal picks the case, and each case reads what it needs from the state or its
 * model. The two search cases first close the search pop-ups still open on the page, which are
 * recognised by a property set on their content. The template is compiled here for a fixed set of
 * state families.
 */
#include "ui/order_editor/editor_page_answers.h"

#include "domain/credit_notes/new_credit_note_states.h"
#include "domain/invoices/new_invoice_states.h"
#include "domain/orders/edit_order_states.h"
#include "domain/orders/new_order_states.h"
#include "ui/clients/create_client_view.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/scanner_input.h"
#include "ui/order_editor/search_order_client_view.h"
#include "ui/order_editor/search_order_products_view.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/navigation/router.h"

#include <QPointer>

#include <algorithm>

namespace order_editor {

namespace {
// The identification typed in the client search, for an editor that keeps it.
template <typename Model> std::optional<QString> typedIdentification(const Model &model) {
    // The check is made at compile time: a model without the member still compiles and falls
    // through to the empty answer below.
    if constexpr (requires { model.searchClientRuc; })
        return model.searchClientRuc;
    return std::nullopt;
}

const char *const searchPopupMark = "searchPopup";
} // namespace

void EditorPageAnswers::markSearchPopup(QWidget *content) {
    // The mark sits on the content, not on the dialog around it, which is why closeSearchPopups
    // looks through each dialog's descendants.
    content->setProperty(searchPopupMark, true);
    // A code scanned while the pop-up shows is the editor's, as on the page.
    ScannerInput::takesScansIn(content);
}

void EditorPageAnswers::closeSearchPopups(QWidget *page) {
    // Only dialogs parented directly to the page are considered. A widget without the property
    // reads as false, so a dialog with no marked content, whatever else it shows, stays open.
    for (DialogFrame *dialog : page->findChildren<DialogFrame *>(Qt::FindDirectChildrenOnly)) {
        const QList<QWidget *> inside = dialog->findChildren<QWidget *>();
        if (std::any_of(inside.cbegin(), inside.cend(), [](const QWidget *widget) {
                return widget->property(searchPopupMark).toBool();
            }))
            dialog->close();
    }
}

template <typename Base>
void EditorPageAnswers::answer(QWidget *page, OrderEditorBloc<Base> *bloc,
                               const EditorServices &services, const Base &state,
                               const QString &clientModule, OrderClientsTable::Rules clientRules) {
    const auto &model = state.model;
    // The signal stands in for a type check: the casts below are unchecked, so signalOf must give
    // ClientsFound only for a ShowSearchOrderClient state and ProductsFound only for a
    // ShowSearchOrderProduct state.
    switch (OrderEditorBloc<Base>::signalOf(state)) {
    case OrderEditor::Signal::ClientsFound:
        closeSearchPopups(page);
        SearchOrderClientView::open(
            page, bloc, services.user,
            static_cast<const ShowSearchOrderClient<Base> &>(state).result(),
            typedIdentification(model), false, clientRules);
        break;
    case OrderEditor::Signal::ProductsFound:
        closeSearchPopups(page);
        SearchOrderProductsView::open(
            page, bloc, services,
            static_cast<const ShowSearchOrderProduct<Base> &>(state).result());
        break;
    case OrderEditor::Signal::AddClient: {
        // The dialog may outlive the page: its form posts only to a holder
        // still open.
        QPointer<OrderEditorBloc<Base>> holder = bloc;
        CreateClientView::open(page, services.clientDialogs(), typedIdentification(model),
                               clientModule, [holder](const CreateClientRequest &request) {
                                   if (holder && !holder->isClosed())
                                       holder->add(CreateClientEvent(request));
                               });
        break;
    }
    case OrderEditor::Signal::ShowOrder:
        // A model without a file or a name still opens the view, with empty bytes or an empty
        // name. The orders route is handed along with them.
        ShowDocument::open(page, services.ui, services.user, services.vault,
                           model.pdfFile.value_or(QByteArray()), ordersRoute,
                           model.fileName.value_or(QString()));
        break;
    case OrderEditor::Signal::Redirect:
        Router::go(page, ordersRoute);
        break;
    default:
        break;
    }
}

// The template's body is visible only in this source, so each state family a page uses needs its
// own instantiation here. Without one, the page compiles but does not link.
template void EditorPageAnswers::answer(QWidget *, OrderEditorBloc<NewOrderStates> *,
                                        const EditorServices &, const NewOrderStates &,
                                        const QString &, OrderClientsTable::Rules);
template void EditorPageAnswers::answer(QWidget *, OrderEditorBloc<EditOrderStates> *,
                                        const EditorServices &, const EditOrderStates &,
                                        const QString &, OrderClientsTable::Rules);
template void EditorPageAnswers::answer(QWidget *, OrderEditorBloc<NewInvoiceStates> *,
                                        const EditorServices &, const NewInvoiceStates &,
                                        const QString &, OrderClientsTable::Rules);
template void EditorPageAnswers::answer(QWidget *, OrderEditorBloc<NewCreditNoteStates> *,
                                        const EditorServices &, const NewCreditNoteStates &,
                                        const QString &, OrderClientsTable::Rules);

} // namespace order_editor
