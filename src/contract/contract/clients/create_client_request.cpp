/*
 * Reads and writes what the client form saves, with one table deciding which fields must be there,
 * how long they may be and what replaces a missing one. An edited client wraps this same request,
 * so a change to a key or bound affects creating and editing together.
 */
#include "contract/clients/create_client_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
// What the client form leaves empty may be left out; the identification and
// the name may not.
const JsonFields fields{
    JsonField::required("key", &CreateClientRequest::key,
                        JsonBounds::filledText(Limits::Length::identification)),
    JsonField::required("ruc", &CreateClientRequest::ruc,
                        JsonBounds::filledText(Limits::Length::identification)),
    JsonField::required("name", &CreateClientRequest::name,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::withDefault("address", &CreateClientRequest::address, QString(),
                           JsonBounds::text(Limits::maxText)),
    JsonField::withDefault("city", &CreateClientRequest::city, QString(),
                           JsonBounds::text(Limits::Length::city)),
    JsonField::withDefault("phoneNumber", &CreateClientRequest::phoneNumber, QString(),
                           JsonBounds::text(Limits::Length::phone)),
    JsonField::withDefault("homePhoneNumber", &CreateClientRequest::homePhoneNumber, QString(),
                           JsonBounds::text(Limits::Length::phone)),
    JsonField::withDefault("email", &CreateClientRequest::email, QString(),
                           JsonBounds::text(Limits::Length::email)),
    JsonField::optional("sellerId", &CreateClientRequest::sellerId),
    JsonField::optional("secondSellerId", &CreateClientRequest::secondSellerId),
    JsonField::withDefault("discount", &CreateClientRequest::discount, 0.0,
                           JsonBounds::range(0, 100)),
    JsonField::optional("dateOfBirth", &CreateClientRequest::dateOfBirth),
    JsonField::optional("secondEmail", &CreateClientRequest::secondEmail,
                        JsonBounds::text(Limits::Length::email)),
    JsonField::optional("notes", &CreateClientRequest::notes, JsonBounds::text(Limits::maxText)),
};
} // namespace

// Missing fields end up in one of two forms. Given just key, ruc and name, the address, city, both
// phone numbers and the email become empty text and the discount 0, while the sellers, date of
// birth, second email and notes stay unset. Key and ruc are each checked for length but not
// compared with each other.
CreateClientRequest CreateClientRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

// Writing goes through the table used for reading, so a field added to the struct is neither sent
// nor read until it has an entry there.
void CreateClientRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
