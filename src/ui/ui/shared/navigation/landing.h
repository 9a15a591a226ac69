#pragma once

#include <QString>

struct AppContext;

// Where a sign-in, and "/home", take the signed-in user.
namespace Landing {
// The editor where a draft that an earlier run left waits (a crash, a power
// cut, a kill), which the UI channel says, so that nothing typed is found
// only by chance; otherwise the first page the user is granted
// (RoutePermission::landing). An editor the user may not open is passed by.
QString location(const AppContext &context);
} // namespace Landing
