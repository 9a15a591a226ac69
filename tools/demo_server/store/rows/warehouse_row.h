#pragma once

#include "contract/catalog/warehouse_model.h"
#include "contract/catalog/warehouse_requests.h"
#include "store/stored_row.h"

// A warehouse as the store keeps it ("warehouses").
class WarehouseRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString code() const { return text("code"); }
    QString name() const { return text("name"); }
    std::optional<QString> description() const {
        const QJsonValue kept = value("description");
        return kept.isString() ? std::optional(kept.toString()) : std::nullopt;
    }

    // The record the client reads.
    WarehouseModel model() const {
        return {int(id()), code(), name(), text("type"), flag("state"), description()};
    }
    // The row of the warehouse `warehouse` under the identifier `id`.
    static QJsonObject of(qint64 id, const CreateWarehouseRequest &warehouse) {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("code"), warehouse.code},
                {QStringLiteral("name"), warehouse.name},
                {QStringLiteral("type"), warehouse.type},
                {QStringLiteral("state"), warehouse.state},
                {QStringLiteral("description"), warehouse.description}};
    }
};
