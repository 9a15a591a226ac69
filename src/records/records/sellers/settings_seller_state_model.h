#pragma once

#include "platform/json/json_record.h"
#include "records/sellers/seller_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of the seller settings list.
class SettingsSellerStateModel {
public:
    QList<SellerModel> sellers{};
    PaginationMetadataModel metadata{};

    // No sellers, on the initial page.
    static SettingsSellerStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "sellers" and "metadata", both required.
    static SettingsSellerStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<SellerModel>>("sellers"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const SettingsSellerStateModel &) const = default;
};
