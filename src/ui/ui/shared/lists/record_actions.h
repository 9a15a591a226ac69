#pragma once

#include "ui/shared/pictures/icon_actions.h"

#include <QString>

#include <functional>

// The usual buttons of a list's records, by their action keys: the create
// button of the search bar, and "Edit", "Delete" and the new documents of a
// row or an information dialog.
namespace RecordActions {
// Named "createButton", green, with the translated `tooltipKey`.
IconAction create(const QString &tooltipKey, const QString &actionKey,
                  std::function<void()> onPressed);
// Named "editButton", in the primary colour.
IconAction edit(const QString &actionKey, std::function<void()> onPressed);
// Named "deleteButton", in red.
IconAction remove(const QString &actionKey, std::function<void()> onPressed);
// "Orders" and "Invoices" (named "ordersButton" and "invoicesButton"), in the
// primary colour: a new order or invoice for the record.
IconAction newOrder(const QString &actionKey, std::function<void()> onPressed);
IconAction newInvoice(const QString &actionKey, std::function<void()> onPressed);
// A row's granted actions side by side, as the list tables show them.
QWidget *row(const QList<IconAction> &actions, const RoutePermission &grants, QWidget *parent);
} // namespace RecordActions
