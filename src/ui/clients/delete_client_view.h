#pragma once

#include "records/clients/client_model.h"

#include <QWidget>

class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before a client is deleted; "Delete" closes it and asks
// ClientsBloc to delete the client.
class DeleteClientView : public QWidget {
    Q_OBJECT
public:
    explicit DeleteClientView(const ClientModel &client, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const ClientModel &client);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
