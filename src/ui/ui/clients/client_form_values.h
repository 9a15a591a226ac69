#pragma once

#include <QString>

#include <optional>

// What a client form starts with: its texts as shown, the identification type
// that chooses the identification check, and the two chosen sellers. The
// create and edit dialogs make it (from defaults or from a client).
struct ClientFormValues {
    QString identification{};
    QString identificationType = QStringLiteral("cc"); // "cc", "ruc", "id" or "passport"
    QString name{};
    QString dateOfBirth{}; // "dd/MM/yyyy", or empty
    QString city{};
    QString address{};
    QString phone{};
    QString homePhone{};
    QString email{};
    QString secondEmail{};
    QString description{};
    QString discount{};
    std::optional<int> sellerId{};
    std::optional<int> secondSellerId{};

    bool operator==(const ClientFormValues &) const = default;
};
