#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

#include <optional>

// The user's own profile, or a user edited by an administrator. The server
// expects the first ten keys with a capital letter.
struct UpdateUserRequest {
    QString name{};
    QString email{};
    QString username{};
    QString workstation{};
    QString orderNumber{};
    QString invoiceNumber{};
    QString creditNoteNumber{};
    QString company{};
    QString companyRUC{};
    QString emissionPointAddress{};
    bool autoPrint = false;
    bool restaurantMode = false;
    bool disableAutoDocsView = false;
    std::optional<QString> printerName{};

    static UpdateUserRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateUserRequest &) const = default;
};
