#pragma once

#include "domain/blocs/clients/clients_bloc.h"
#include "ui/widgets/home/clients/clients_table.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ClientsSearchBar;
class ListPage;

// The home page of client records ("/home/clients"): the header, the search bar
// with the create button, one page of clients and the page bar. It shows every
// state of the registered ClientsBloc and opens the client dialogs on its
// one-shot states. Searching, sorting and paging navigate to the route with a
// new query, whose builder posts the search.
class ClientsPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString route = QStringLiteral("/home/clients");

    ClientsPage(int page, std::optional<QString> orderBy, std::optional<QString> orderType,
                std::optional<QString> query, QWidget *parent = nullptr);

    ListPage *list() const { return _list; }
    ClientsSearchBar *searchBar() const { return _searchBar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Shows the state; the rows are made again only when they changed (or the
    // columns did), so opening a dialog keeps the table where it was.
    void build(const ClientsBloc::StatePtr &state, bool force = false);
    void listen(const ClientsBloc::StatePtr &state);

    ClientsBloc *_bloc;
    ListPage *_list;
    ClientsSearchBar *_searchBar;
    ClientsTable _table;
    std::optional<ClientsStateModel> _shown;
    QPointer<QWidget> _window;
    bool _wide = false;
};
