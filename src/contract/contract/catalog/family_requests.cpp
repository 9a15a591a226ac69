/*
 * Reads and writes what the family form saves, with one table giving each field its key, its
 * bounds and what stands in when it is missing. An edited family wraps this same request, so a
 * changed key or bound reaches creating and editing alike.
 */
#include "contract/catalog/family_requests.h"

#include "contract/catalog/family_model.h" // a tax's family is written in full
#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
const JsonFields fields{
    JsonField::required("code", &CreateFamilyRequest::code,
                        JsonBounds::filledText(Limits::Length::shortCode)),
    JsonField::required("name", &CreateFamilyRequest::name,
                        JsonBounds::filledText(Limits::Length::name)),
    JsonField::withDefault("taxes", &CreateFamilyRequest::taxes, QList<FamilyTaxModel>(),
                           JsonBounds::items(Limits::maxListItems)),
    JsonField::withDefault("disableStockControl", &CreateFamilyRequest::disableStockControl, false),
};
} // namespace

// Missing taxes give an empty list here, where FamilyModel would leave its optional unset.
CreateFamilyRequest CreateFamilyRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CreateFamilyRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
