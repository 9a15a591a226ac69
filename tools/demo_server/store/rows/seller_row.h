#pragma once

#include "contract/sellers/seller_model.h"
#include "contract/sellers/seller_requests.h"
#include "store/stored_row.h"

// A seller as the store keeps it ("sellers").
class SellerRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString name() const { return text("name"); }
    QString sellerKey() const { return text("sellerKey"); }

    // The record the client reads.
    SellerModel model() const { return {int(id()), name(), sellerKey()}; }
    // The row of the seller `seller` under the identifier `id`.
    static QJsonObject of(qint64 id, const CreateSellerRequest &seller) {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("name"), seller.name},
                {QStringLiteral("sellerKey"), seller.sellerKey}};
    }
};
