#pragma once

#include "domain/orders/erp_mode.h"
#include "ui/shared/lists/list_search_bar.h"

class OrdersBloc;
class RoutePermission;
class UIBloc;

// The search row of the orders page: the order search; "Create Order" for a
// user granted "/home/orders/create" in `grants`, which opens the new-order page once the
// server allows a new order (its refusal shows in the error bar as it came);
// and "Send all to ERP" when the company works with an ERP and has no web
// service address set.
class OrdersSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears "Send all to ERP"; `mode` is the company's when the page
    // opened; a refused new order is said in the error bar of `ui`.
    OrdersSearchBar(const std::optional<QString> &query, OrdersBloc &bloc, const ErpMode &mode,
                    const RoutePermission &grants, UIBloc &ui, QWidget *parent = nullptr);

    QToolButton *sendAllButton() const { return _sendAll; } // null when not offered

private:
    void createOrder();

    UIBloc &_ui;
    QToolButton *_sendAll = nullptr;
};
