#pragma once

#include "platform/json/json_fwd.h"
#include "records/account/user_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// The current user as the server reports it: the user, the role's name, the
// routes and action keys granted to the role, and the state of the cash box.
class CurrentUserModel {
public:
    UserModel user{};
    QString role{};
    QStringList roleRoutes{}; // in the server's order
    // false open, true closed; absent when the user has no cash box.
    std::optional<bool> isCashboxClosed{};

    static CurrentUserModel empty();

    static CurrentUserModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const CurrentUserModel &) const = default;
};
