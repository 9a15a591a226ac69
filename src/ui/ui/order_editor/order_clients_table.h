#pragma once

#include "contract/clients/clients_state_model.h"

#include <QString>
#include <QWidget>

#include <optional>

class CustomDataTable;
class CurrentUserData;
class OrderEditor;
class QStackedLayout;

namespace order_editor {

class PopupSearchField;

// What differs between the editors' client pop-ups; the defaults are the
// order editors'.
struct ClientPickRules {
    // "Create new client" hands a cédula or RUC typed in the search field
    // on to the client form.
    bool passIdentification = true;
    // Birth dates in the short numeric form of the current language
    // ("3/7/1990" in English, "7/3/1990" in Spanish) instead of dd/MM/yyyy.
    bool languageDates = false;
};

// The body of the client pop-up: a search field (starting with the text the
// user searched for) over the clients found, or "No results found." with
// "Create new client" when there are none and the editor creates clients. A tap on a row makes that
// client the order's client and closes the pop-up. The list is the first page of the answer,
// replaced by each answer of the pop-up's own search.
class OrderClientsTable : public QWidget {
    Q_OBJECT
public:
    using Rules = ClientPickRules;
    // The invoice's pop-up.
    static Rules invoiceRules();

    // `user`: whose company's country an identification is read in.
    OrderClientsTable(OrderEditor *editor, const CurrentUserData &user, ClientsStateModel clients,
                      std::optional<QString> typed, Rules rules = {}, QWidget *parent = nullptr);

    PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }
    const QList<ClientModel> &shown() const { return _clients.clients; }

private:
    void show(ClientsStateModel clients);
    void choose(int row);
    void createClient();

    OrderEditor *_editor;
    const CurrentUserData &_user;
    Rules _rules;
    ClientsStateModel _clients;
    PopupSearchField *_search;
    QStackedLayout *_stack = nullptr;
    CustomDataTable *_table;
};

} // namespace order_editor
