#pragma once

#include "domain/models/states/clients_state_model.h"

#include <QString>
#include <QWidget>

#include <optional>

class CustomDataTable;
class OrderEditor;
class QStackedLayout;

namespace order_editor {

class PopupSearchField;

// The body of the client pop-up: a search field (starting with the text the
// user searched for) over the clients found, or "No results found." with
// "Create new client" when there are none and the editor creates clients. A tap on a row makes that
// client the order's client and closes the pop-up. The list is the first page of the answer,
// replaced by each answer of the pop-up's own search.
class OrderClientsTable : public QWidget {
    Q_OBJECT
public:
    OrderClientsTable(OrderEditor *editor, ClientsStateModel clients, std::optional<QString> typed,
                      QWidget *parent = nullptr);

    PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }
    const QList<ClientModel> &shown() const { return _clients.clients; }

private:
    void show(ClientsStateModel clients);
    void choose(int row);
    void createClient();

    OrderEditor *_editor;
    ClientsStateModel _clients;
    PopupSearchField *_search;
    QStackedLayout *_stack = nullptr;
    CustomDataTable *_table;
};

} // namespace order_editor
