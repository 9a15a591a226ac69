#pragma once

#include "platform/time/clock.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "server/vault/route_permission.h"

#include <QString>

#include <optional>

class DrawerBalanceBloc;

// What the cash drawer's views share: the session's holder they post to, the
// stored grants their buttons check, and who is signed in.
struct DrawerViewContext {
    DrawerBalanceBloc &bloc;
    RoutePermission grants;
    // The signed-in user's identifier; empty until the current user is known.
    QString signedInUser{};

    // The server closes the caller's own drawer of the day sent: closing is
    // offered on the signed-in user's drawer alone.
    bool closesLandOn(const DrawerBalanceStateModel &drawer) const {
        return !signedInUser.isEmpty() && drawer.user.id == signedInUser;
    }
    // A save carries no day nor user: the server writes the caller's drawer of
    // today. It is offered only where it lands, so another user's drawer or an
    // earlier day is never changed in its place.
    bool savesLandOn(const DrawerBalanceStateModel &drawer) const {
        return closesLandOn(drawer) && drawer.date.date() == Clock::today();
    }
};

// The user chosen in the user drop-down since the view was built; none until a
// choice is made.
using ChosenUser = std::optional<QString>;
