#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The states of an order and the moves between them. A new order is open
// ("Active"; the sample's oldest are "Created", open as well); an open order
// is cancelled by who may cancel orders, and completed only by the invoice
// made from it. Nothing leaves "Cancelled" or "Completed".
namespace OrderStates {

const QString created = QStringLiteral("Created");
const QString active = QStringLiteral("Active");
const QString completed = QStringLiteral("Completed");
const QString cancelled = QStringLiteral("Cancelled");

// The state an order update asks for (`asked`, as the editor sends the state
// it loaded) applied to `order`, for a caller granted `granted`. The state the
// order has, an empty one or "Created" (what a new order's editor sends) change
// nothing; a move that is no transition of an update is refused (422), one the
// caller's role does not grant too (403).
void update(QJsonObject &order, const QString &asked, const QStringList &granted);

} // namespace OrderStates
