#pragma once

#include "records/clients/client_model.h"

#include <QWidget>

class ClientsBloc;
class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before a client is deleted; "Delete" closes it and asks
// `bloc` to delete the client.
class DeleteClientView : public QWidget {
    Q_OBJECT
public:
    DeleteClientView(ClientsBloc &bloc, const ClientModel &client, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, ClientsBloc &bloc, const ClientModel &client);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
