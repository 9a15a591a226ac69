#pragma once

#include "server/vault/route_permission.h"

#include <QString>

#include <optional>

class DrawerBalanceBloc;

// What the cash drawer's views share: the session's holder they post to and the
// stored grants their buttons check.
struct DrawerViewContext {
    DrawerBalanceBloc &bloc;
    RoutePermission grants;
};

// The user chosen in the user drop-down since the view was built; none until a
// choice is made.
using ChosenUser = std::optional<QString>;
