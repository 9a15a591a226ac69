#pragma once

#include "platform/json/json_fwd.h"

#include <QString>

// One permission the server knows: a route path ("/home/orders") or an action
// key ("Action/orders/delete").
class AppRouteModel {
public:
    int id = 0;
    QString route{};

    static AppRouteModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const AppRouteModel &) const = default;
};
