#pragma once

#include "contract/catalog/family_requests.h"
#include "store/stored_row.h"

// A product family as the store keeps it ("families"): its taxes by identifier.
class FamilyRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QJsonArray taxIds() const { return list("taxIds"); }
    bool countsStock() const { return !flag("disableStockControl"); }

    // The row of the family `family` under the identifier `id`, whose taxes
    // are `taxIds` (those of its tax links, each once).
    static QJsonObject of(qint64 id, const CreateFamilyRequest &family, const QJsonArray &taxIds) {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("code"), family.code},
                {QStringLiteral("name"), family.name},
                {QStringLiteral("taxIds"), taxIds},
                {QStringLiteral("disableStockControl"), family.disableStockControl}};
    }
};
