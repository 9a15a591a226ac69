#pragma once

#include "contract/catalog/family_tax_model.h"
#include "contract/shared/identifier_requests.h"
#include "contract/shared/update_record_request.h"
#include "platform/json/json_fwd.h"

#include <QList>
#include <QString>

// A product family as the family form saves it, with its default taxes.
struct CreateFamilyRequest {
    QString code{};
    QString name{};
    QList<FamilyTaxModel> taxes{};
    bool disableStockControl = false;

    static CreateFamilyRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateFamilyRequest &) const = default;
};

// An edited family, written as the family record itself is.
using UpdateFamilyRequest = UpdateRecordRequest<CreateFamilyRequest>;
