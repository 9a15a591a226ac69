/*
 * Adds the orders page's own actions to the common list search bar. Creating an order first asks
 * the bloc for leave and navigates when it is given; sending all to the ERP just posts an event.
 */
#include "ui/orders/orders_search_bar.h"

#include "domain/orders/orders_bloc.h"
#include "records/orders/orders_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/router.h"

#include <QPointer>
#include <QToolButton>

OrdersSearchBar::OrdersSearchBar(const std::optional<QString> &query, OrdersBloc &bloc,
                                 const ErpMode &mode, const RoutePermission &grants,
                                 QWidget *parent)
    : ListSearchBar(RoutePaths::orders, QStringLiteral("Orders"), query, parent)
    , _bloc(bloc) {
    setCreateAction(RecordActions::create(QStringLiteral("Create Order"), RoutePaths::createOrder,
                                          [this] { createOrder(); }),
                    grants);
    // Without this mode _sendAll stays null, which is what sendAllButton() then returns.
    if (mode.sendsAll())
        _sendAll = addAction({.tooltip = QStringLiteral("Send all to ERP"),
                              .iconPath = QStringLiteral(":/assets/icons/send_archive.svg"),
                              .color = ActionColors::primary(),
                              .onPressed = [&bloc] { bloc.add(SendAllToERPEvent()); },
                              .name = QStringLiteral("sendAllButton")},
                             grants);
}

void OrdersSearchBar::createOrder() {
    // One check at a time: a second press would open the editor twice.
    QPointer<QToolButton> button = createButton();
    // The button can be null, so it is tested here and again when the answer comes. The QPointer
    // turns null if the button is destroyed in between.
    if (button)
        button->setEnabled(false);
    _bloc.askNewOrder(
        this, [this] { Router::go(this, RoutePaths::createOrder); },
        [button] {
            if (button)
                button->setEnabled(true);
        });
}
