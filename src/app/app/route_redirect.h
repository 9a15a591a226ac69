#pragma once

#include "ui/shared/navigation/router_state.h"

#include <QStringList>

#include <optional>

class QWidget;

// The sign-in rule, asked by the router before every routing decision: signed-out
// users stay on the account pages, signed-in users stay off them.
class RouteRedirect {
public:
    // The account pages (the rows the features register as signed-out ones).
    static QStringList publicRoutes();
    // "/", "/home" and every declared page of the home and settings areas.
    static QStringList protectedRoutes();

    // Where the rule sends `path`: "/" for a signed-in user on an account page,
    // "/login" for a signed-out user on a protected page, otherwise nowhere else.
    static std::optional<QString> target(const QString &path, bool isAuthenticated);

    // The rule on the router's target, with the sign-in state of the registry's
    // AuthBloc and the program's registered features. While signed out in a window narrower than the desktop class it
    // also asks AuthBloc to restore a stored sign-in (the decision does not wait).
    static std::optional<QString> redirect(const RouterState &target, QWidget *context);
};
