/*
 * Reads a user from JSON, builds the blank one and writes back a narrower set of keys. The two
 * directions do not mirror each other: what toJson writes cannot be read again by fromJson, which
 * requires keys such as "company" and "orderNumber".
 */
#include "records/account/user_model.h"

#include "platform/json/json_record.h"

UserModel UserModel::empty() {
    UserModel user;
    user.company = Company::empty();
    // Photo and address are present but empty here, while a default UserModel has them absent;
    // operator== tells the two apart.
    user.photo = QString();
    user.emissionPointAddress = QString();
    return user;
}

UserModel UserModel::fromJson(const JsonReader &json) {
    // Values go by position and must follow the members' order in the header: swapping two texts,
    // such as orderNumber and invoiceNumber, would still compile.
    return {
        json.required<QString>("id"),
        json.required<QString>("userName"),
        json.required<QString>("email"),
        json.required<QString>("name"),
        json.required<QString>("orderNumber"),
        json.required<QString>("invoiceNumber"),
        json.required<QString>("creditNoteNumber"),
        json.required<Company>("company"),
        json.required<QString>("workstation"),
        json.optional<QString>("photo"),
        json.optional<QString>("emissionPointAddress"),
        json.withDefault("autoPrint", false),
        json.withDefault("restaurantMode", false),
        json.withDefault("disableAutoDocsView", false),
        json.optional<QString>("printerName"),
        json.withDefault("emailConfirmed", false),
    };
}

void UserModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("userName", userName)
        .write("email", email)
        .write("name", name)
        .write("emissionPointAddress", emissionPointAddress)
        .write("autoPrint", autoPrint)
        .write("restaurantMode", restaurantMode)
        .write("disableAutoDocsView", disableAutoDocsView)
        .write("printerName", printerName)
        .write("emailConfirmed", emailConfirmed);
}
