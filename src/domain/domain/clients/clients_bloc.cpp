#include "domain/clients/clients_bloc.h"

ClientsBloc::ClientsBloc(UIBloc &ui, std::shared_ptr<ClientsRepositoryInterface> repository)
    : ListBloc(ClientsStateModel::initial(), ui)
    , _repository(std::move(repository)) {
    const auto clients = _repository;
    searches<SearchClientEvent>(
        [clients](const PaginationMetadataModel &page) { return clients->clients(page); });
    opensDialog<ShowClientInfo>(&ShowClientInfoEvent::client);
    opensDialog<ShowCreateClient, ShowCreateClientEvent>();
    opensDialog<ShowUpdateClient>(&ShowUpdateClientEvent::client);
    opensDialog<ShowDeleteClient>(&ShowDeleteClientEvent::client);
    writes<clients::CreateClientEvent>(
        [clients](const clients::CreateClientEvent &event) -> QCoro::Task<> {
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
    on(&ClientsBloc::_migrateClientsFromKELOERPEvent);
    on(&ClientsBloc::_migrateClientsEvent);
}

namespace {
const ListFailure::Text migrationFailure =
    ListFailure::fixed(QStringLiteral("Error migrating clients"));
} // namespace

QCoro::Task<> ClientsBloc::_migrateClientsFromKELOERPEvent(const MigrateClientsFromKELOERPEvent &) {
    const Call pull = [clients = _repository] { return clients->migrateClientsFromKELOERP(); };
    if (!co_await withOverlay(pull, migrationFailure))
        co_return;
    // Reported on the UI channel, which every page shows: the pull is started
    // from the company settings.
    ui().add(MessageEvent(i18n("Clients migration sent successfully")));
}

QCoro::Task<> ClientsBloc::_migrateClientsEvent(const MigrateClientsEvent &event) {
    const ClientsStateModel current = model();
    const Call import = [clients = _repository, rows = event.request, watch = event.watch] {
        return clients->migrateClients(rows, watch);
    };
    if (!co_await withOverlay(import, migrationFailure))
        co_return;
    const QString message =
        i18n(QStringLiteral("clients_imported"), {QString::number(event.request.size())});
    emitState(ClientsMessage(current, message));
    // The import starts from the company settings, where no view shows this
    // holder's messages: tell the user on the UI channel as well, until read.
    ui().add(MessageEvent(message, MessageLasting::untilDismissed));
}
