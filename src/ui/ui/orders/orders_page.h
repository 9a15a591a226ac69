#pragma once

#include "domain/orders/orders_bloc.h"
#include "records/orders/orders_permissions.h"
#include "ui/shared/lists/framed_list_page.h"

#include <optional>

class OrdersSearchBar;
struct ListQuery;
struct AppContext;

// The home page of orders ("/home/orders"): the header, the search bar with
// "Create Order" and, in ERP mode, "Send all to ERP", one page of orders and
// the page bar. It shows every state of the session's OrdersBloc and opens the
// cancel confirmation and the ERP's report on its one-shot states. Searching,
// sorting and paging navigate to the route with a new query, whose builder
// posts the search.
class OrdersPage : public FramedListPage<OrdersSearchBar> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::orders;

    OrdersPage(const AppContext &context, OrdersBloc &bloc, const ListQuery &query,
               QWidget *parent = nullptr);
};
