#pragma once

#include "platform/json/json_fwd.h"

#include <QList>
#include <QString>

// A new warehouse grant of one user, sent with the company update.
class UserNewWarehouses {
public:
    QString userId{};
    QList<int> warehousesIds{};

    void toJson(JsonWriter &json) const;
    bool operator==(const UserNewWarehouses &) const = default;
};
