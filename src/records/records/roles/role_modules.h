#pragma once

#include "contract/roles/app_route_model.h"

#include <QList>
#include <QStringList>

// How the permission editor ties action keys to the page routes a role holds:
// module words (the pages declare them, FeaturePages::moduleWords), each
// matching every permission string that contains it (case-sensitive). A role
// is offered the actions of the modules its stored permissions name, pages and
// actions alike.
namespace RoleModules {
// Whether `route` is an action key ("Action/...") rather than a page route.
bool isAction(const QString &route);

// The entries of `appRoutes` that are action keys and contain one of `words`
// that some permission of `roleRoutes` contains, in the order of `appRoutes`.
QList<AppRouteModel> offeredActions(const QStringList &words,
                                    const QList<AppRouteModel> &roleRoutes,
                                    const QList<AppRouteModel> &appRoutes);

// The page routes of `routes`, or its action keys, in their order.
QList<AppRouteModel> pages(const QList<AppRouteModel> &routes);
QList<AppRouteModel> actions(const QList<AppRouteModel> &routes);
} // namespace RoleModules
