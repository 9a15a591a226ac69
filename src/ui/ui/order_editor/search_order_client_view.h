#pragma once

#include "contract/clients/clients_state_model.h"
#include "ui/order_editor/order_clients_table.h"

#include <QString>
#include <QWidget>

#include <optional>

class CurrentUserData;
class DialogFrame;
class OrderEditor;

namespace order_editor {

// The client pop-up of an order editor: the title "Clients" with the close
// button, a divider, and the clients found with their own search.
class SearchOrderClientView : public QWidget {
    Q_OBJECT
public:
    // `framed`: the content stands on a panel of its own inside the page's
    // dialog (the order-edit page's copy).
    SearchOrderClientView(OrderEditor *editor, const CurrentUserData &user,
                          ClientsStateModel clients, std::optional<QString> typed,
                          bool framed = false, OrderClientsTable::Rules rules = {},
                          QWidget *parent = nullptr);

    OrderClientsTable *table() const { return _table; }

    // Opens the pop-up over the window of `context`; a click outside closes it.
    static DialogFrame *open(QWidget *context, OrderEditor *editor, const CurrentUserData &user,
                             ClientsStateModel clients, std::optional<QString> typed,
                             bool framed = false, OrderClientsTable::Rules rules = {});

private:
    OrderClientsTable *_table;
};

} // namespace order_editor
