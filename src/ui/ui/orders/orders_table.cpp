/*
 * Builds the columns and row buttons of the order list and hands them to a list page. show() picks
 * the columns for the list's window width and the company's ERP mode, and the last column's widget
 * callback runs actions() for a row. A pressed button either navigates from the page or adds an
 * event to the bloc, so no order is changed here directly. That callback keeps a pointer to this
 * table, which must outlive the columns it hands out.
 */
#include "ui/orders/orders_table.h"

#include "domain/orders/orders_bloc.h"
#include "records/orders/orders_permissions.h"
#include "ui/documents/document_columns.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QPointer>

namespace {
constexpr int actionIconSize = 22;
constexpr int actionSpacing = 4;
// Equals the number of buttons that actions() can offer at once: an "Active" order with
// `sendToERP` and an `errorErp`, in a mode that sends orders, gets all four. Raise it when a fifth
// button is added.
constexpr int mostActions = 4;
// States are compared exactly, case included: an order in state "active" would get neither Edit
// nor Order Cancel.
const QString activeState = QStringLiteral("Active");
const QString completedState = QStringLiteral("Completed");
} // namespace

namespace orders {

OrdersTable::OrdersTable(QWidget *page, OrdersBloc &bloc, const DatabaseService &vault)
    : _page(page)
    , _bloc(bloc)
    , _vault(vault)
    , _grants(vault) {
}

bool OrdersTable::isWide(const QWidget *context) {
    // The limit itself counts as narrow: 1024 gives false, 1025 gives true.
    return ScreenUtilities::width(context) > wideWindow;
}

QString OrdersTable::orderLink(const QString &path, qint64 orderId) {
    // For id 7 this appends "?orderId=7", so `path` must not carry a query of its own.
    return path + QStringLiteral("?orderId=") + QString::number(orderId);
}

QList<TableColumn<OrderModel>> OrdersTable::columns(bool wide, const ErpMode &mode) const {
    using Column = TableColumn<OrderModel>;
    QList<Column> columns = documentColumns<OrderModel>(
        wide, QStringLiteral("Order Number"),
        [](const OrderModel &o) { return o.order.orderNumber; },
        [](const OrderModel &o) -> const OrderHeaderModel & { return o.order; });
    // `mode` is captured by copy because the parameter is a reference and cells may be built after
    // this method has returned.
    columns << Column{.header = QStringLiteral("Actions"),
                      .alignment = Qt::AlignCenter,
                      .maxWidth = 0,
                      .widget = [this, mode](const OrderModel &o, QWidget *parent) {
                          return actions(o, mode, parent);
                      }};
    return columns;
}

QWidget *OrdersTable::actions(const OrderModel &order, const ErpMode &mode, QWidget *parent) const {
    // The guarded pointer turns null when the page is destroyed, so a late press on Edit does
    // nothing. The bloc is held by a plain pointer and has to outlive the buttons.
    const QPointer<QWidget> page(_page);
    OrdersBloc *bloc = &_bloc;
    const qint64 id = order.order.id;
    const QString &state = order.order.state;
    QList<IconAction> offered;
    if (state == activeState)
        offered << IconAction{.tooltip = QStringLiteral("Edit"),
                              .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
                              .color = ActionColors::primary(),
                              .actionKey = RoutePaths::editOrder,
                              .onPressed =
                                  [page, id] {
                                      if (page)
                                          Router::go(page, orderLink(RoutePaths::editOrder, id));
                                  },
                              .name = QStringLiteral("editButton")};
    // All three conditions must hold. The state test only rules out "Completed", so an order that
    // is neither active nor completed can still be sent, though it offers no Edit.
    if (mode.sendsOrders() && order.sendToERP && state != completedState)
        offered << IconAction{.tooltip = QStringLiteral("Send to ERP"),
                              .iconPath = QStringLiteral(":/assets/icons/send.svg"),
                              .color = ActionColors::primary(),
                              .onPressed = [bloc, id] { bloc->add(SendToERPEvent(id)); },
                              .name = QStringLiteral("sendButton")};
    // The same test as for Edit, kept apart so that Send stays between the two in the list. The
    // closure copies the whole order because the event takes the record, not just its id.
    if (state == activeState)
        offered << IconAction{
            .tooltip = QStringLiteral("Order Cancel"),
            .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
            .color = ActionColors::redAccent(),
            .actionKey = ActionKeys::Orders::delete_,
            .onPressed = [bloc, order] { bloc->add(ShowDeleteOrderEvent(order)); },
            .name = QStringLiteral("cancelButton")};
    // Independent of the state: a completed order that still has a report offers this button. The
    // report is copied into the closure, so the press does not rely on the row's record.
    if (order.errorErp)
        offered << IconAction{
            .tooltip = QStringLiteral("Error"),
            .iconPath = QStringLiteral(":/assets/icons/error.svg"),
            .color = ActionColors::redAccent(),
            .onPressed = [bloc, error = *order.errorErp] { bloc->add(ShowErrorERPEvent(error)); },
            .name = QStringLiteral("errorButton")};
    // Rows offer from none to four actions.
    return IconActions::centredRow(offered, _grants, actionIconSize, actionSpacing, mostActions,
                                   parent);
}

void OrdersTable::show(ListPage *list, const OrdersStateModel &model) const {
    const QPointer<QWidget> page(_page);
    const auto open = [page](const OrderModel &order) {
        if (page)
            Router::go(page, orderLink(RoutePaths::viewOrder, order.order.id));
    };
    // Width and mode are both read at this call, and these columns keep them; a change in either
    // takes effect with the next show().
    list->showPage(columns(isWide(list), ErpMode::stored(_vault)), model.rows, model.metadata,
                   std::function<void(const OrderModel &)>(open));
}

} // namespace orders
