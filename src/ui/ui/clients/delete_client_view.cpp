/*
 * Gives the shared delete view the client's name and a callback that posts the delete event; the
 * callback keeps its own copy of the id, so the caller's client record need not outlive the
 * dialog.
 */
#include "ui/clients/delete_client_view.h"

#include "domain/clients/clients_bloc.h"
#include "ui/shared/lists/record_dialog.h"

DeleteClientView::DeleteClientView(ClientsBloc &bloc, const ClientModel &client, QWidget *parent)
    : DeleteView(
          client.name,
          [&bloc, id = client.id] { bloc.add(DeleteClientEvent(DeleteClientRequest{id})); },
          parent) {
}

CustomDialogGeneral *DeleteClientView::open(QWidget *opener, ClientsBloc &bloc,
                                            const ClientModel &client) {
    return RecordDialog::openCentred(QStringLiteral("Delete Client"),
                                     new DeleteClientView(bloc, client), opener);
}
