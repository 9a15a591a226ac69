#pragma once

#include "resources/shared/records.h"
#include "store/rows/order_row.h"

#include <QJsonObject>

// The order records the client reads: list rows, headers with their lines (the
// kitchen board) and the whole order for editing and viewing.
class OrderRecords {
public:
    explicit OrderRecords(const Store &store)
        : _store(store)
        , _records(store) {}

    // A header; with its lines when `lines` says so (all of them, or only those
    // of the products of `familyId` when that is given).
    QJsonObject header(const OrderRow &order, bool lines,
                       std::optional<qint64> familyId = std::nullopt) const;
    // One row of the order list.
    QJsonObject row(const OrderRow &order) const;
    // Which taxes the lines of an opened order carry.
    enum class Taxes {
        AsPriced, // those each line was priced with: the order as it stands
        Current,  // the products' taxes now: a new document made from it
    };
    // The order as the editor and the order view open it.
    QJsonObject edit(const OrderRow &order, Taxes taxes = Taxes::AsPriced) const;

    // An order that may still change and be served: "Active" or "Created".
    static bool isOpen(const OrderRow &order);

private:
    QJsonObject detail(const OrderRow &order, const OrderLineRow &line) const;

    const Store &_store;
    Records _records;
};
