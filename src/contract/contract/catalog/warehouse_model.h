#pragma once

#include "platform/json/json_fwd.h"

#include <QString>
#include <QStringList>

#include <optional>

// A warehouse of the company.
class WarehouseModel {
public:
    int id = 0;
    QString code{};
    QString name{};
    QString type{};
    bool state = false;
    std::optional<QString> description{};

    // The sort keys of the warehouse settings table, in column order.
    static const QStringList &attributes();

    static WarehouseModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const WarehouseModel &) const = default;
};
