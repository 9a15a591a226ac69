#pragma once

#include "domain/models/states/clients_state_model.h"
#include "platform/bloc/bloc.h"

#include <QString>

// Every state of ClientsBloc carries the page of clients on show; the plain
// ClientsStates means "show the list".
class ClientsStates : public ModelState<ClientsStateModel> {
public:
    using ModelState::ModelState;
};

// A search is under way: the page shows the loading indicator.
class LoadingClients : public ClientsStates {
public:
    using ClientsStates::ClientsStates;
};

// A change succeeded; the text is translated already.
class ClientsMessage : public ClientsStates {
public:
    ClientsMessage(ClientsStateModel model, QString message)
        : ClientsStates(std::move(model))
        , message(std::move(message)) {}
    bool equals(const BlocState &other) const override {
        return ClientsStates::equals(other) &&
               static_cast<const ClientsMessage &>(other).message == message;
    }
    QString message;
};

// One-shot states that open a dialog; each is followed at once by ClientsStates.
class ClientDialogState : public ClientsStates {
public:
    ClientDialogState(ClientsStateModel model, ClientModel client)
        : ClientsStates(std::move(model))
        , client(std::move(client)) {}
    bool equals(const BlocState &other) const override {
        return ClientsStates::equals(other) &&
               static_cast<const ClientDialogState &>(other).client == client;
    }
    ClientModel client;
};

class ShowClientInfo : public ClientDialogState {
public:
    using ClientDialogState::ClientDialogState;
};

class ShowCreateClient : public ClientsStates {
public:
    using ClientsStates::ClientsStates;
};

class ShowUpdateClient : public ClientDialogState {
public:
    using ClientDialogState::ClientDialogState;
};

class ShowDeleteClient : public ClientDialogState {
public:
    using ClientDialogState::ClientDialogState;
};
