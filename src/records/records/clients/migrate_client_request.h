#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// One client read from a client import file.
struct MigrateClientRequest {
    QString key{};
    QString ruc{};
    QString name{};
    QString address{};
    QString city{};
    QString phoneNumber{};
    QString email{};
    QString seller{};
    QString secondSeller{};
    std::optional<double> discount{};       // none when the column is not a number
    std::optional<QDateTime> dateOfBirth{}; // "dd/MM/yyyy"; none when empty

    // The client of one import line split into its columns, in file order;
    // missing columns count as empty.
    static MigrateClientRequest fromColumns(const QStringList &columns);

    void toJson(JsonWriter &json) const;
    bool operator==(const MigrateClientRequest &) const = default;
};
