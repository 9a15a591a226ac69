/*
 * Writes a new client's keys without any identifier; the two sellers go by identifier only,
 * without the seller records that ClientModel writes.
 */
#include "records/clients/create_client_request.h"

#include "platform/json/json_record.h"

// UpdateClientRequest calls this after writing "id", so a key added here also reaches edits, and
// an "id" added here would appear twice in them.
void CreateClientRequest::toJson(JsonWriter &json) const {
    json.write("key", key)
        .write("ruc", ruc)
        .write("name", name)
        .write("address", address)
        .write("city", city)
        .write("phoneNumber", phoneNumber)
        .write("homePhoneNumber", homePhoneNumber)
        .write("email", email)
        .write("sellerId", sellerId)
        .write("secondSellerId", secondSellerId)
        .write("discount", discount)
        .write("dateOfBirth", dateOfBirth)
        .write("secondEmail", secondEmail)
        .write("notes", notes);
}
