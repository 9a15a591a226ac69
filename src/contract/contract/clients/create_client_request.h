#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A client as the client form saves it.
struct CreateClientRequest {
    QString key{}; // the identification number as typed
    QString ruc{}; // the same text as key
    QString name{};
    QString address{};
    QString city{};
    QString phoneNumber{};
    QString homePhoneNumber{}; // empty text, not null, when left empty
    QString email{};
    std::optional<qint64> sellerId{};
    std::optional<qint64> secondSellerId{};
    double discount = 0; // percent, 0 to 100
    std::optional<QDateTime> dateOfBirth{};
    std::optional<QString> secondEmail{}; // null when left empty
    std::optional<QString> notes{};       // the description; null when left empty

    static CreateClientRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CreateClientRequest &) const = default;
};
