#pragma once

#include "platform/time/clock.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "server/vault/route_permission.h"

#include <optional>

class DrawerBalanceBloc;

// What the cash drawer's views share: the session's holder they post to and
// the stored grants their buttons check.
struct DrawerViewContext {
    DrawerBalanceBloc &bloc;
    RoutePermission grants;

    // The writes name the drawer they act on, its user and its day, and the
    // server writes any drawer it shows the caller, of a day that has come:
    // the page offers them there (the panels' own rules still apply).
    static bool writesLandOn(const DrawerBalanceStateModel &drawer) {
        return !drawer.user.id.isEmpty() && drawer.date.date() <= Clock::today();
    }
};

// The user chosen in the user drop-down since the view was built; none until a
// choice is made.
using ChosenUser = std::optional<QString>;
