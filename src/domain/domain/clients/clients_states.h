#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/clients_state_model.h"
#include "domain/shared/list/list_states.h"
#include "platform/bloc/bloc.h"

// Every state of ClientsBloc carries the page of clients on show; the plain
// ClientsStates means "show the list".
class ClientsStates : public ListState<ClientsStateModel> {
public:
    using ListState::ListState;
};

// A search is under way: the page shows the loading indicator.
class LoadingClients : public ListLoading<ClientsStates> {
public:
    using ListLoading::ListLoading;
};

// A change succeeded; the text is translated already.
class ClientsMessage : public ListMessage<ClientsStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by ClientsStates.
class ShowClientInfo : public ListDialogState<ClientsStates, ClientModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateClient : public ListDialog<ClientsStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateClient : public ListDialogState<ClientsStates, ClientModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteClient : public ListDialogState<ClientsStates, ClientModel> {
public:
    using ListDialogState::ListDialogState;
};
