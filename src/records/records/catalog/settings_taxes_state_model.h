#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/tax_model.h"
#include "records/shared/pagination_metadata_model.h"

#include <QList>

// One page of the tax settings list.
class SettingsTaxesStateModel {
public:
    QList<TaxModel> taxes{};
    PaginationMetadataModel metadata{};

    // No taxes, on the initial page.
    static SettingsTaxesStateModel empty() { return {{}, PaginationMetadataModel::initial()}; }

    // The answer's "taxes" and "metadata", both required.
    static SettingsTaxesStateModel fromJson(const JsonReader &json) {
        return {json.required<QList<TaxModel>>("taxes"),
                json.required<PaginationMetadataModel>("metadata")};
    }

    bool operator==(const SettingsTaxesStateModel &) const = default;
};
