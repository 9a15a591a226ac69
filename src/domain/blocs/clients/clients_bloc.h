#pragma once

#include "domain/blocs/clients/clients_events.h"
#include "domain/blocs/clients/clients_states.h"
#include "platform/bloc/bloc.h"

#include <functional>

// The page of clients that the clients page shows, and every change to client
// records made from that page or from the company settings. Requests to open a
// client dialog come back as one-shot states that the page answers.
//
// Progress and failures of changes go through the registry's UIBloc; a
// successful create, update or delete searches page 1 of the whole list again.
class ClientsBloc : public Bloc<ClientsStates> {
public:
    ClientsBloc();

    const ClientsStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _showClientInfoEvent(const ShowClientInfoEvent &event);
    QCoro::Task<> _showCreateClientEvent(const ShowCreateClientEvent &event);
    QCoro::Task<> _showUpdateClientEvent(const ShowUpdateClientEvent &event);
    QCoro::Task<> _showDeleteClientEvent(const ShowDeleteClientEvent &event);
    QCoro::Task<> _createClientEvent(const clients::CreateClientEvent &event);
    QCoro::Task<> _updateClientEvent(const UpdateClientEvent &event);
    QCoro::Task<> _deleteClientEvent(const DeleteClientEvent &event);
    QCoro::Task<> _searchClientEvent(const SearchClientEvent &event);
    QCoro::Task<> _migrateClientsFromKELOERPEvent(const MigrateClientsFromKELOERPEvent &event);
    QCoro::Task<> _migrateClientsEvent(const MigrateClientsEvent &event);

    // A one-shot state, then the plain state, so the next request is a change too.
    template <typename S, typename... Extra> void showOnce(Extra &&...extra) {
        const ClientsStateModel current = model();
        emitState(S(current, std::forward<Extra>(extra)...));
        emitState(ClientsStates(current));
    }

public:
    // A server call, and the failure text of a change from the failure's own text.
    using Call = std::function<QCoro::Task<>()>;
    using FailureText = std::function<QString(const QString &ownText)>;

private:
    // The loading overlay around `call`; a failure shows the error bar with its
    // text and the list again. True when the call succeeded.
    // (The caller keeps both alive while it waits: GCC 12 mishandles temporaries
    // made inside a co_await.)
    QCoro::Task<bool> withOverlay(const Call &call, const FailureText &failureText);
    // A create, update or delete: on success the message, then a new search of
    // page 1 of everything.
    QCoro::Task<> change(Call call, QString successKey, FailureText failureText);
};
