#pragma once

#include "ui/shared/lists/list_navigation.h"
#include "ui/shared/tables/paged_table.h"

#include <QWidget>

#include <functional>

class ChipStrip;
class ListSearchBar;
class LoadingWidget;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The frame of every paged list page (clients, sellers, orders...), top to
// bottom: an optional header, the search bar between two gaps of 20 logical
// pixels, then the list's table with its page bar, which give way to a centred
// loading indicator while the list loads.
//
// The page keeps the values of its route (page, sort, search text): the sort
// controls of the table show and cycle the route's sort, while the page bar
// follows the pagination record that the server sent with the rows, so paging
// carries the sort and search that the server echoed. A page shows the rows of
// each new state with showPage(), e.g.
//
//     _list->showPage(columns(), model.clients, model.metadata,
//                     [](const ClientModel &client) { /* open it */ });
class ListPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int searchGap = 20;
    static constexpr int chipsGap = 10;

    // `route` is the page's own path, `routeQuery` the list values read from it.
    ListPage(QString route, PaginationMetadataModel routeQuery, QWidget *parent = nullptr);

    // Each may be set once, before the page is shown.
    void setHeader(QWidget *header);
    void setSearchBar(ListSearchBar *searchBar);
    // A row of chips under the search bar (the products' families), 10 logical
    // pixels above the table.
    void setChips(ChipStrip *chips);

    // Replaces how sorting, paging and searching navigate (by default through
    // the router that shows the page).
    void setNavigate(ListNavigation::Navigate navigate);

    // Shows the loading indicator; the next rows shown are current again.
    void showLoading();
    // Marks the rows on show as not current (their list failed to load again):
    // a note above them says so until the next load.
    void markNotCurrent();
    bool showsNotCurrent() const;
    // `onTap` runs for a tapped row; without it rows do not react to taps.
    template <typename Row>
    void showPage(const QList<TableColumn<Row>> &columns, QList<Row> rows,
                  const PaginationMetadataModel &metadata,
                  std::function<void(const Row &)> onTap = {}) {
        const auto shared = std::make_shared<const QList<Row>>(rows);
        setTap(onTap ? std::function<void(int)>([shared, onTap](int row) {
            if (row >= 0 && row < shared->size())
                onTap(shared->at(row));
        })
                     : std::function<void(int)>());
        _table->showPage(columns, std::move(rows), metadata);
        showList();
    }

    bool isLoading() const;
    const QString &route() const { return _route; }
    const PaginationMetadataModel &routeQuery() const { return _routeQuery; }
    PagedTable *pagedTable() const { return _table; }
    CustomDataTable *table() const { return _table->table(); }
    LoadingWidget *loadingWidget() const { return _loading; }
    ListSearchBar *searchBar() const { return _searchBar; }
    ChipStrip *chips() const { return _chips; }

private:
    void setTap(std::function<void(int)> tap);
    void showList();
    void navigate(const QString &location) const;

    QString _route;
    PaginationMetadataModel _routeQuery;
    ListNavigation::Navigate _navigate;
    QVBoxLayout *_layout;
    QWidget *_header = nullptr;
    ListSearchBar *_searchBar = nullptr;
    ChipStrip *_chips = nullptr;
    QLabel *_notCurrent;
    QStackedWidget *_body;
    PagedTable *_table;
    LoadingWidget *_loading;
    std::function<void(int)> _tap;
};
