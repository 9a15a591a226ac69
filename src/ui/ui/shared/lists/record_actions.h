#pragma once

#include "ui/shared/pictures/icon_actions.h"

#include <QString>

#include <QList>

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

// The buttons of a record that documents start from (a client, a product):
// "Edit", a new order, a new invoice and "Delete", for the keys `edit`,
// `order`, `invoice` and `delete_` of `Keys`. A new document goes to its
// editor's location for the record, `newOrder` or `newInvoice`, while `page`
// lives.
QList<IconAction> startingDocuments(const QStringList &keys, QWidget *page,
                                    std::function<void()> edit, const QString &newOrder,
                                    const QString &newInvoice, std::function<void()> remove);
template <typename Keys>
QList<IconAction> startingDocuments(QWidget *page, std::function<void()> edit,
                                    const QString &newOrder, const QString &newInvoice,
                                    std::function<void()> remove) {
    return startingDocuments({Keys::edit, Keys::order, Keys::invoice, Keys::delete_}, page,
                             std::move(edit), newOrder, newInvoice, std::move(remove));
}
// A row's granted actions side by side, as the list tables show them.
QWidget *row(const QList<IconAction> &actions, const RoutePermission &grants, QWidget *parent);
} // namespace RecordActions
