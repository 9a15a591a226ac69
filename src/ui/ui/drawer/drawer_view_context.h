#pragma once

#include "server/vault/route_permission.h"

#include <QString>

#include <optional>

class DrawerBalanceBloc;

// What the cash drawer's views share: the session's holder they post to, the
// stored grants their buttons check, and who is signed in.
struct DrawerViewContext {
    DrawerBalanceBloc &bloc;
    RoutePermission grants;
    // The signed-in user's identifier. The drawer's writes always reach the
    // caller's own drawer on the server, so they are offered only on it.
    QString signedInUser{};

    bool ownsDrawerOf(const QString &userId) const {
        return !signedInUser.isEmpty() && userId == signedInUser;
    }
};

// The user chosen in the user drop-down since the view was built; none until a
// choice is made.
using ChosenUser = std::optional<QString>;
