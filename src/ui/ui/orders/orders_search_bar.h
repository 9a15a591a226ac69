#pragma once

#include "domain/orders/erp_mode.h"
#include "ui/shared/lists/list_search_bar.h"

class OrdersBloc;
class RoutePermission;

// The search row of the orders page: the order search; "Create Order" for a
// user granted "/home/orders/create" in `grants`, which opens the new-order page once the
// server allows a new order (its refusal shows in the error bar as it came);
// and "Send all to ERP" when the company works with an ERP and has no web
// service address set.
class OrdersSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // `bloc` hears "Send all to ERP" and asks whether a new order may start
    // (a refusal is said in its error bar); `mode` is the company's when the
    // page opened.
    OrdersSearchBar(const std::optional<QString> &query, OrdersBloc &bloc, const ErpMode &mode,
                    const RoutePermission &grants, QWidget *parent = nullptr);

    QToolButton *sendAllButton() const { return _sendAll; } // null when not offered

private:
    void createOrder();

    const OrdersBloc &_bloc;
    QToolButton *_sendAll = nullptr;
};
