#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The company's electronic-signature certificate, sent right after the company.
struct ElectronicSignatureRequest {
    QString electronicSignatureName{};
    QString electronicSignatureFile{}; // the picked certificate as upload text; empty when none
    std::optional<QString> electronicSignaturePassword{}; // only when a new one was typed
    std::optional<QDateTime> electronicSignatureExpDate{};

    static ElectronicSignatureRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ElectronicSignatureRequest &) const = default;
};
