#pragma once

#include "domain/models/pagination/pagination_metadata_model.h"
#include "domain/models/sellers/seller_model.h"
#include "platform/json/json_record.h"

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
