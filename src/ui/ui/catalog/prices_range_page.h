#pragma once

#include "records/catalog/catalog_permissions.h"
#include "server/vault/route_permission.h"

#include <QWidget>

#include <functional>

class CustomDataTable;
class ListSearchBar;
class LoadingWidget;
class PricesRangeBloc;
class QStackedWidget;
class QToolButton;
struct AppContext;

// The price ranges of the company ("/home/pricesrange"): the page header, the
// search bar and every range the search found, in one unpaged table
// (warehouse, product code and name, the quantity range, price and discount,
// and a delete button). Typing searches by product 700 ms after the last
// key stroke; the bar's bin empties the whole price list once the user
// confirms; its upload button starts the prices import handed in (none: no
// button). Both bar buttons wait while a request is under way. The page shows
// the session's PricesRangeBloc and keeps no list of its own.
class PricesRangePage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::pricesRange;

    // Reads a prices file chosen over the page and sends its ranges.
    using PricesImport = std::function<void(QWidget *page)>;

    // `importPrices` is empty when the program has no import.
    PricesRangePage(const AppContext &context, PricesRangeBloc &bloc, PricesImport importPrices,
                    QWidget *parent = nullptr);

    ListSearchBar *searchBar() const { return _searchBar; }
    CustomDataTable *table() const { return _table; }
    LoadingWidget *loadingWidget() const { return _loading; }
    bool isLoading() const;
    QToolButton *deleteAllButton() const { return _deleteAll; }
    QToolButton *importButton() const { return _import; } // null without an import

private:
    void showBody(bool loading);
    void confirmDeleteAll();

    PricesRangeBloc &_bloc;
    RoutePermission _grants; // the page's actions need none
    ListSearchBar *_searchBar;
    QToolButton *_import = nullptr;
    QToolButton *_deleteAll = nullptr;
    QStackedWidget *_body;
    CustomDataTable *_table;
    LoadingWidget *_loading;
};
