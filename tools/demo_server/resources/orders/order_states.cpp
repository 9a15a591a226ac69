/*
 * Applies a requested state to an order held in memory by looking up the pair of present and asked
 * state in a small table of moves. A pair in the table still needs its permission, and a pair
 * outside it is refused. Only the passed object changes, so the caller has to store it afterwards.
 */
#include "resources/orders/order_states.h"

#include "http/refusal.h"
#include "http/rights.h"
#include "store/rows/order_row.h"

namespace OrderStates {

void update(QJsonObject &order, const QString &asked, const QStringList &granted) {
    const QString state = OrderRow(order).state();
    if (asked.isEmpty() || asked == state || asked == created)
        return;
    const QString number = OrderRow(order).orderNumber();
    // What an update may do, and the permission each move needs.
    struct Move {
        QString from;
        QString to;
        QString needs;
    };
    const Move moves[] = {
        {created, active, QStringLiteral("/home/orders/edit")},
        {created, cancelled, QStringLiteral("Action/orders/delete")},
        {active, cancelled, QStringLiteral("Action/orders/delete")},
    };
    for (const Move &move : moves) {
        if (move.from != state || move.to != asked)
            continue;
        // Thrown before the insert, and orders::update stores the order only after this returns,
        // so a refused move leaves the stored row untouched.
        if (!Rights::holdsAny(granted, {move.needs}))
            throw Refusal(403, QStringLiteral("Your role does not allow putting order %1 in the "
                                              "state %2.")
                                   .arg(number, asked));
        order.insert(QStringLiteral("state"), asked);
        return;
    }
    if (asked == completed)
        throw Refusal::badInput(
            QStringLiteral("Order %1 is completed by the invoice made from it.").arg(number));
    throw Refusal::badInput(
        QStringLiteral("Order %1 cannot go from %2 to \"%3\".").arg(number, state, asked));
}

} // namespace OrderStates
