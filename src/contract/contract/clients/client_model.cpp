/*
 * Carries a stored client to and from JSON through one field table. Contact details such as the
 * address and email are required here, although a create request may leave them out.
 */
#include "contract/clients/client_model.h"

#include "platform/json/json_fields.h"

namespace {
// Each seller is held as an identifier and a record, read independently. With both missing,
// sellerId stays unset but seller holds SellerModel::noSeller(), so a set seller does not prove
// that the client has one.
const JsonFields fields{
    JsonField::required("id", &ClientModel::id),
    JsonField::required("companyId", &ClientModel::companyId),
    JsonField::required("key", &ClientModel::key),
    JsonField::required("ruc", &ClientModel::ruc),
    JsonField::required("name", &ClientModel::name),
    JsonField::required("address", &ClientModel::address),
    JsonField::required("city", &ClientModel::city),
    JsonField::required("phoneNumber", &ClientModel::phoneNumber),
    JsonField::optional("homePhoneNumber", &ClientModel::homePhoneNumber),
    JsonField::required("email", &ClientModel::email),
    JsonField::optional("sellerId", &ClientModel::sellerId),
    JsonField::withDefault("seller", &ClientModel::seller, SellerModel::noSeller()),
    JsonField::optional("secondSellerId", &ClientModel::secondSellerId),
    JsonField::withDefault("secondSeller", &ClientModel::secondSeller, SellerModel::noSeller()),
    JsonField::optional("discount", &ClientModel::discount),
    JsonField::optional("dateOfBirth", &ClientModel::dateOfBirth),
    JsonField::optional("secondEmail", &ClientModel::secondEmail),
    JsonField::optional("notes", &ClientModel::notes),
};
} // namespace

// A client read without sellers therefore differs from ClientModel::blank(), whose seller records
// are unset.
ClientModel ClientModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ClientModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
