#pragma once

#include "contract/api_operations.h"
#include "http/api_server.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class Mailer;
class Sessions;
class SignInThrottle;
class Store;

// What a route's handler works with: the data, the sign-ins, the throttle
// of anonymous attempts and the account e-mails (none: none are sent).
struct Resources {
    Store &store;
    Sessions &sessions;
    SignInThrottle &throttle;
    Mailer *mail = nullptr;
};

using RouteHandler = std::function<Reply(const Resources &, const Call &)>;

// One operation of the server: its row of the table the program shares
// (contract/api_operations.h: its verb, its path under "/api/v1", a last
// segment "{id}" taking a whole number, and whether it needs a sign-in; the
// permissions a signed-in one asks for are rights.json's rule "VERB path") and
// its handler, a function of the resource's own folder.
struct Route {
    Route(const ApiOperation &operation, RouteHandler handler)
        : operation(&operation)
        , handler(std::move(handler)) {}

    const ApiOperation *operation;
    RouteHandler handler;
};

// Every route the server answers, in one table (route_table.cpp).
const QList<Route> &routeTable();

// Adds each route of the table to `api`, its handler given `resources`.
void addAllRoutes(ApiServer &server, const Resources &resources);
