#pragma once

#include "domain/orders/erp_mode.h"
#include "records/orders/order_model.h"
#include "records/orders/orders_state_model.h"
#include "server/vault/route_permission.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QString>

class ListPage;
class DatabaseService;
class OrdersBloc;
class QWidget;

// The order screens have line tables of this name too.
namespace orders {

// The order list on the orders page: number, client, the client's
// identification (only on a window wider than 1024 logical pixels), date,
// total and state, all sortable, and the actions each row offers by its state
// and the company's ERP mode: Edit and Order Cancel for an "Active" order (for
// a user granted them in the vault), Send to ERP while the ERP may still take it, and Error
// when the ERP refused it. A tap on a row opens the order view.
class OrdersTable {
public:
    static constexpr int wideWindow = 1024;

    // `page` is the view the actions navigate from; `bloc` hears the rows'
    // requests; the company's mode and the grants are read from `vault` at
    // each build.
    OrdersTable(QWidget *page, OrdersBloc &bloc, const DatabaseService &vault);

    // Whether the window of `context` is wide enough for every column.
    static bool isWide(const QWidget *context);
    // "/home/orders/edit" or "/home/orders/view" for the order.
    static QString orderLink(const QString &path, qint64 orderId);

    QList<TableColumn<OrderModel>> columns(bool wide, const ErpMode &mode) const;
    // Shows the rows of `model` on `list`, with the columns for its window.
    void show(ListPage *list, const OrdersStateModel &model) const;

private:
    QWidget *actions(const OrderModel &order, const ErpMode &mode, QWidget *parent) const;

    QWidget *_page;
    OrdersBloc &_bloc;
    const DatabaseService &_vault;
    RoutePermission _grants;
};

} // namespace orders
