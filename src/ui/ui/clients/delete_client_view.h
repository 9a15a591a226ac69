#pragma once

#include "records/clients/client_model.h"
#include "ui/shared/lists/delete_view.h"

class ClientsBloc;
class CustomDialogGeneral;

// The confirmation before a client is deleted; "Delete" closes it and asks
// `bloc` to delete the client.
class DeleteClientView : public DeleteView {
    Q_OBJECT
public:
    DeleteClientView(ClientsBloc &bloc, const ClientModel &client, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, ClientsBloc &bloc, const ClientModel &client);
};
