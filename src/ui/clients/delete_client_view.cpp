/*
 * Asks for confirmation under the client's name and posts the delete request from the
 * confirmation's callback. open() shows the view as a centred dialog over the opener.
 */
#include "ui/clients/delete_client_view.h"

#include "domain/clients/clients_bloc.h"
#include "platform/registry/locator.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

// The callback copies the id, so it does not depend on `client` staying alive, and looks up
// ClientsBloc when it runs.
DeleteClientView::DeleteClientView(const ClientModel &client, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          client.name,
          [id = client.id] {
              locator.get<ClientsBloc>()->add(DeleteClientEvent(DeleteClientRequest{id}));
          },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteClientView::open(QWidget *opener, const ClientModel &client) {
    return RecordDialog::openCentred(QStringLiteral("Delete Client"), new DeleteClientView(client),
                                     opener);
}
