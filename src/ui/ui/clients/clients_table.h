#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/clients_state_model.h"
#include "server/vault/route_permission.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QString>

class ClientsBloc;
class ListPage;
class QWidget;

// The client list on the clients page: its columns (the date of birth and the
// phone only on a window wider than 1024 logical pixels), its sortable headers
// and the actions of each row for a user granted them in `grants`: edit, new
// order, new invoice, delete. A tap on a row opens the client for a user
// granted "Action/clients/view".
class ClientsTable {
public:
    static constexpr int wideWindow = 1024;

    // `page` is the view the actions navigate from; `bloc` hears the dialog requests.
    ClientsTable(QWidget *page, ClientsBloc &bloc, const RoutePermission &grants);

    // Whether the window of `context` is wide enough for every column.
    static bool isWide(const QWidget *context);

    QList<TableColumn<ClientModel>> columns(bool wide) const;
    // Shows the rows of `model` on `list`, with the columns for its window.
    void show(ListPage *list, const ClientsStateModel &model) const;

    // "/home/orders/create" or "/home/invoices/create" for the client: its
    // identification percent-encoded, so no character of it can change the link.
    static QString documentLink(const QString &path, const ClientModel &client);

private:
    QWidget *actions(const ClientModel &client, QWidget *parent) const;

    QWidget *_page;
    ClientsBloc &_bloc;
    RoutePermission _grants;
};
