/*
 * Wires each client event to its answer, all in the constructor: a search, a dialog state, a write
 * or an import. The handlers call the repository, while the base class gets the success text and
 * the failure rule to report with. No handler touches the bloc itself; what it needs comes from
 * its captures and the event.
 */
#include "domain/clients/clients_bloc.h"

ClientsBloc::ClientsBloc(UIBloc &ui, std::shared_ptr<ClientsRepositoryInterface> repository)
    : ListBloc(ClientsStateModel::initial(), ui) {
    // Each lambda below copies this pointer and so shares ownership of the repository, which
    // therefore needs no member here.
    const auto clients = std::move(repository);
    searches<SearchClientEvent>(
        [clients](const PaginationMetadataModel &page) { return clients->clients(page); });
    opensDialog<ShowClientInfo>(&ShowClientInfoEvent::record);
    opensDialog<ShowCreateClient, ShowCreateClientEvent>();
    opensDialog<ShowUpdateClient>(&ShowUpdateClientEvent::record);
    opensDialog<ShowDeleteClient>(&ShowDeleteClientEvent::record);
    writes<clients::CreateClientEvent>(
        [clients](const clients::CreateClientEvent &event) -> QCoro::Task<> {
            // Awaiting here and returning a plain Task<> drops whatever the create call yields.
            co_await clients->create(event.request);
        },
        QStringLiteral("Client created successfully."),
        ListFailure::prefixed(QStringLiteral("Error creating client.")));
    writes<UpdateClientEvent>(
        [clients](const UpdateClientEvent &event) { return clients->update(event.request); },
        QStringLiteral("Client updated successfully."),
        ListFailure::fixed(QStringLiteral("Error updating client")));
    // The server's reason for refusing (a client in use) reads as it came; an
    // error key of ours is shown as its text, not as the key.
    writes<DeleteClientEvent>(
        [clients](const DeleteClientEvent &event) { return clients->delete_(event.request); },
        QStringLiteral("Client deleted successfully."),
        ListFailure::prefixed(QStringLiteral("Error deleting client")));
    // Both imports, the pull from the ERP and the one from file rows, report failure with this
    // same text.
    const ListFailure::Text migrationFailure =
        ListFailure::fixed(QStringLiteral("Error migrating clients"));
    pulls<MigrateClientsFromKELOERPEvent>(
        [clients] { return clients->migrateClientsFromKELOERP(); },
        QStringLiteral("Clients migration sent successfully"), migrationFailure);
    imports<MigrateClientsEvent>(
        [clients](const MigrateClientsEvent &event) {
            return clients->migrateClients(event.request, event.watch);
        },
        MigrateClientsEvent::broughtText(QStringLiteral("clients_imported")), migrationFailure);
}
