#pragma once

#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/route.h"

#include <vector>

class Router;
class QWidget;

// The program's router: the rows of every feature (app/features.cpp) behind the
// sign-in rule, with the error page for every path without a row. The root view
// creates it once and keeps it for the run.
class AppRouter {
public:
    static QString initialLocation() { return RoutePaths::root; }

    static std::vector<Route> routes();
    // A router in `parent`, already on the first location.
    static Router *create(QWidget *parent);
    // A router in `parent` that has not navigated yet.
    static Router *make(QWidget *parent);
};
