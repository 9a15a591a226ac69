#include "ui/clients/delete_client_view.h"

#include "domain/clients/clients_bloc.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

DeleteClientView::DeleteClientView(ClientsBloc &bloc, const ClientModel &client, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(
          client.name,
          [&bloc, id = client.id] { bloc.add(DeleteClientEvent(DeleteClientRequest{id})); },
          this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *DeleteClientView::open(QWidget *opener, ClientsBloc &bloc,
                                            const ClientModel &client) {
    return RecordDialog::openCentred(QStringLiteral("Delete Client"),
                                     new DeleteClientView(bloc, client), opener);
}
