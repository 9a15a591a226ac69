/*
 * Converts a client record to and from JSON with the same eighteen keys each way. The reader
 * decides what may be missing, while the writer passes every member on, including those that hold
 * no value.
 */
#include "records/clients/client_model.h"

// The values fill the members by position, and many neighbours are texts, so a swapped pair would
// compile and silently exchange, say, the city and the phone number.
ClientModel ClientModel::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<int>("companyId"),
        json.required<QString>("key"),
        json.required<QString>("ruc"),
        json.required<QString>("name"),
        json.required<QString>("address"),
        json.required<QString>("city"),
        json.required<QString>("phoneNumber"),
        json.optional<QString>("homePhoneNumber"),
        json.required<QString>("email"),
        json.optional<int>("sellerId"),
        json.withDefault("seller", SellerModel::noSeller()),
        json.optional<int>("secondSellerId"),
        json.withDefault("secondSeller", SellerModel::noSeller()),
        json.optional<double>("discount"),
        json.optional<PreciseDateTime>("dateOfBirth"),
        json.optional<QString>("secondEmail"),
        json.optional<QString>("notes"),
    };
}

// Each seller goes out twice, as an identifier and as a record. For a client read without "seller"
// and "sellerId", the identifier is none but the record is SellerModel::noSeller(), so code that
// needs to know whether a seller is assigned should not expect an absent record.
void ClientModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("key", key)
        .write("ruc", ruc)
        .write("name", name)
        .write("address", address)
        .write("city", city)
        .write("phoneNumber", phoneNumber)
        .write("homePhoneNumber", homePhoneNumber)
        .write("email", email)
        .write("sellerId", sellerId)
        .write("seller", seller)
        .write("secondSellerId", secondSellerId)
        .write("secondSeller", secondSeller)
        .write("discount", discount)
        .write("dateOfBirth", dateOfBirth)
        .write("secondEmail", secondEmail)
        .write("notes", notes);
}
