#pragma once

#include "ui/shared/lists/list_search_bar.h"

class ProductsBloc;
class RoutePermission;

// The search row of the products page: the product search, the create button
// for a user granted "Action/products/create" while the company edits its own
// products (`createsProducts`: never in the ERP mode), and, for a user granted
// "Action/products/filter" in `grants`, the button that opens the filter
// dialog. A search keeps nothing of the address but the typed text:
// family, filters and sort are dropped.
class ProductsSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears the requests to open the create and filter dialogs.
    ProductsSearchBar(const std::optional<QString> &query, ProductsBloc &bloc,
                      const RoutePermission &grants, bool createsProducts,
                      QWidget *parent = nullptr);

    QToolButton *filterButton() const { return _filter; } // null when not granted

private:
    QToolButton *_filter;
};
