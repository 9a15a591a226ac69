#pragma once

#include "domain/clients/clients_events.h"
#include "domain/clients/clients_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/clients/clients_repository_interface.h"

#include <memory>

// The page of clients that the clients page shows, and every change to client
// records made from that page or from the company settings. Requests to open a
// client dialog come back as one-shot states that the page answers.
//
// Progress and failures of changes go through the UI channel handed in; a
// successful create, update or delete searches page 1 of the whole list again.
// The two imports report without a search.
class ClientsBloc : public ListBloc<ClientsStates, LoadingClients, ClientsMessage> {
public:
    explicit ClientsBloc(UIBloc &ui, std::shared_ptr<ClientsRepositoryInterface> repository);
};
