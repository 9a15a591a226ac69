/*
 * Reads the full company record but writes back only a small part of it, so the two directions are
 * not mirror images. It also supplies the blank company.
 */
#include "records/company/company.h"

#include "platform/json/json_record.h"

// The address becomes an empty text that is present, whereas a default-constructed Company has
// none; the two therefore compare unequal.
Company Company::empty() {
    Company company;
    company.apiUrl = QString();
    return company;
}

// The values fill the members by position, with long runs of texts and flags, so a new member
// needs its line at the matching place. Only id, companyCode, ruc, name, email and
// cashboxValidation must be present. Other texts fall back to empty and other flags to false,
// while the signature's expiry date and apiUrl stay none.
Company Company::fromJson(const JsonReader &json) {
    return {
        json.required<int>("id"),
        json.required<QString>("companyCode"),
        json.required<QString>("ruc"),
        json.required<QString>("name"),
        json.required<QString>("email"),
        json.withDefault("phone", QString()),
        json.withDefault("wsip", QString()),
        json.withDefault("wsUser", QString()),
        json.withDefault("wsPassword", QString()),
        json.withDefault("orderAutoSync", false),
        json.withDefault("invoiceAutoSync", false),
        json.withDefault("creditNoteAutoSync", false),
        json.withDefault("city", QString()),
        json.withDefault("country", QString()),
        json.withDefault("mainSt", QString()),
        json.withDefault("sideSt", QString()),
        json.withDefault("state", QString()),
        json.withDefault("webPage", QString()),
        json.withDefault("photo", QString()),
        json.withDefault("facturacionElectronicaEcuador", false),
        json.withDefault("electronicSignatureName", QString()),
        json.withDefault("electronicSignaturePassword", QString()),
        json.optional<QDateTime>("electronicSignatureExpDate"),
        json.withDefault("facturacionElectronicaEcuadorAutoSync", false),
        json.withDefault("integration", false),
        json.required<bool>("cashboxValidation"),
        json.withDefault("pricesListName", QString()),
        json.withDefault("pricesListGroup", QString()),
        json.optional<QString>("apiUrl"),
    };
}

// This output cannot stand in for a stored copy: it lacks "cashboxValidation", which fromJson
// requires. The passwords are left out as well, and a member added to the class should not be
// added here by habit.
void Company::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyCode", companyCode)
        .write("ruc", ruc)
        .write("name", name)
        .write("email", email)
        .write("photo", photo);
}
