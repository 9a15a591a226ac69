/*
 * Assembles the clients page from a search bar, a table and a binding that turns the bloc's states
 * into rows or dialogs. A button or a row does not open a client dialog itself: it posts an event
 * to the bloc, and the matching one-shot state comes back to a handler here. The constructor
 * builds the frame, then configures the binding, and starts it last.
 */
#include "ui/clients/clients_page.h"

#include "domain/shared/app_context.h"
#include "server/vault/route_permission.h"
#include "ui/clients/client_form.h"
#include "ui/clients/client_form_read_only.h"
#include "ui/clients/clients_search_bar.h"
#include "ui/clients/clients_table.h"
#include "ui/clients/create_client_view.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/list_query.h"

ClientsPage::ClientsPage(const AppContext &context, ClientsBloc &bloc, const SellersBloc &sellers,
                         const ListQuery &query, QWidget *parent)
    : FramedListPage(route, query.record(), parent)
    , _session{bloc, sellers, context.ui, context.vault, context.auth} {
    const RoutePermission grants(context.vault);
    frame(context, QStringLiteral(":/assets/icons/navigation/people.svg"),
          QStringLiteral("Clients"), new ClientsSearchBar(query.query, bloc, grants));

    // The handler below holds a copy of this pointer, which keeps the table alive after the
    // constructor returns. The actions column calls back into the table, so the table must still
    // exist whenever cells are built.
    const auto table = std::make_shared<ClientsTable>(this, bloc, grants);
    auto *binding = new ListBinding<ClientsBloc>(
        this, _list, bloc, context.ui,
        [this, table](const ClientsStateModel &model) { table->show(_list, model); });
    // The date of birth and the phone show only on a wide window.
    binding->followLayout([this] { return int(ClientsTable::isWide(this)); });
    binding
        ->opens<ShowClientInfo>([this](const ShowClientInfo &state) {
            RecordDialog::openSidePanel(QStringLiteral("Client"),
                                        new ClientFormReadOnly(_session, state.record), this);
        })
        .opens<ShowCreateClient>(
            [this](const ShowCreateClient &) { CreateClientView::open(this, _session); })
        .opens<ShowUpdateClient>([this](const ShowUpdateClient &state) {
            const ClientFormValues values =
                ClientForm::valuesOf(state.record, ClientForm::companyCountry(_session.auth));
            // The id travels beside the values because ClientFormValues has no field for it.
            RecordDialog::openSidePanel(
                QStringLiteral("Edit Client"),
                new ClientForm(_session, values, {.id = state.record.id, .isEdit = true}), this);
        })
        .opens<ShowDeleteClient>([this, &bloc](const ShowDeleteClient &state) {
            // Only the id is copied into the callback: `state` is a reference, and the user may
            // confirm long after this handler has returned.
            const auto id = state.record.id;
            DeleteConfirmation::open(
                this, QStringLiteral("Delete Client"), state.record.name,
                [&bloc, id] { bloc.add(DeleteClientEvent(DeleteClientRequest{id})); });
        });
    binding->start();
}
