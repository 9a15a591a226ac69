/*
 * Reads and writes a new seller through one table that both methods share.
 */
#include "contract/sellers/seller_requests.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// Neither text may be empty; name takes up to 61 characters and sellerKey up to 20, the same
// length as a parameter's code.
const JsonFields fields{
    JsonField::required("name", &CreateSellerRequest::name,
                        JsonBounds::filledText(Limits::Length::personName)),
    JsonField::required("sellerKey", &CreateSellerRequest::sellerKey,
                        JsonBounds::filledText(Limits::Length::shortCode)),
};
} // namespace

CreateSellerRequest CreateSellerRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void CreateSellerRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
