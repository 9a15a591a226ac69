#pragma once

#include "fields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class Store;

// The lines a client sends with a new tax document ("products": "productId",
// "quantity", "price", "discount"), priced by the server's rules: the
// document's amounts and its lines in the shape the document's answer shows.
struct SentLines {
    QJsonArray shown;    // product record, quantity, price, discount, total, discountPercent
    QJsonObject amounts; // "subtotal", "discountTotal", "taxTotal" and "total"

    // Refuses an empty list with `emptyRefusal`, and lines out of range.
    static SentLines priced(const Store &store, qint64 clientId, const QList<Fields> &products,
                            const QString &emptyRefusal);
};

// The seller a new document names by `id`; null for none (or 0).
QJsonValue sentSeller(const Store &store, const std::optional<qint64> &id);
