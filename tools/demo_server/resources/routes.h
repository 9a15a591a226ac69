#pragma once

#include "contract/api_operation.h"
#include "contract/shared/page_query.h"
#include "http/api_server.h"
#include "platform/json/json_record.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <type_traits>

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

namespace wire {
// The request of an operation as its row types it: the path's identifier, the
// list query, or the body read with the shared codec. What does not read
// fails with JsonError, which the server refuses (422).
template <typename Request> Request requestOf(const Call &call) {
    if constexpr (std::is_same_v<Request, PathId>)
        return {call.pathId()};
    else if constexpr (std::is_same_v<Request, PageQuery>)
        return PageQuery::read(call.query());
    else if constexpr (std::is_same_v<Request, DocumentPageQuery>)
        return {PageQuery::read(call.query())};
    else
        return JsonCodec<Request>::read(call.json());
}

// What `run` answers, written with the shared codec; void is a 200 without a body.
template <typename Answer, typename Run> Reply replyOf(const Run &run) {
    if constexpr (std::is_void_v<Answer>) {
        run();
        return Reply::done();
    } else {
        return Reply::encoded(Json::encode(run()));
    }
}
} // namespace wire

// The routes each resource's folder adds, with add<Resource>Routes(Routes &)
// declared in its *_routes.h (the build finds it there and calls it).
class Routes {
public:
    // The handler of `operation` takes the request its row names, decoded, and
    // returns the answer its row names:
    //   SellerStateModel all(const Resources &, const Call &);        // no request
    //   void create(const Resources &, const Call &, const CreateSellerRequest &);
    // A handler of another request or answer does not compile.
    template <typename Request, typename Answer, typename Handler>
    void add(const ApiOperationOf<Request, Answer> &operation, Handler handler) {
        if constexpr (std::is_void_v<Request>) {
            static_assert(std::is_invocable_v<const Handler &, const Resources &, const Call &>,
                          "the handler takes (const Resources &, const Call &): its operation "
                          "takes no request");
            static_assert(
                std::is_same_v<
                    std::invoke_result_t<const Handler &, const Resources &, const Call &>, Answer>,
                "the handler returns another type than its operation answers");
        } else {
            static_assert(std::is_invocable_v<const Handler &, const Resources &, const Call &,
                                              const Request &>,
                          "the handler takes another request than its operation's");
            static_assert(std::is_same_v<std::invoke_result_t<const Handler &, const Resources &,
                                                              const Call &, const Request &>,
                                         Answer>,
                          "the handler returns another type than its operation answers");
        }
        add(static_cast<const ApiOperation &>(operation),
            [handler = std::move(handler)](const Resources &r, const Call &call) {
                Reply reply = [&] {
                    if constexpr (std::is_void_v<Request>) {
                        return wire::replyOf<Answer>([&] { return handler(r, call); });
                    } else {
                        const Request request = wire::requestOf<Request>(call);
                        return wire::replyOf<Answer>([&] { return handler(r, call, request); });
                    }
                }();
                reply.afterCommit = call.afterCommitWork();
                return reply;
            });
    }

    // A handler that reads its request and writes its answer itself, for the
    // rows that are not typed yet.
    void add(const ApiOperation &operation, RouteHandler handler) {
        _routes.append(Route(operation, std::move(handler)));
    }

    const QList<Route> &list() const { return _routes; }

private:
    QList<Route> _routes;
};

// An operation of a resource described by data: the usual edits of a table
// (TableEditing), the routes the billed documents share (BilledDocuments).
template <typename Resource>
using ResourceOperation = Reply (Resource::*)(const Resources &, const Call &) const;
template <typename Resource>
RouteHandler of(const Resource &resource, ResourceOperation<Resource> operation) {
    return [&resource, operation](const Resources &r, const Call &call) {
        return (resource.*operation)(r, call);
    };
}

// Every route the server answers, every resource's (route_table.cpp).
const QList<Route> &routeTable();

// Adds each route of the table to `api`, its handler given `resources`.
void addAllRoutes(ApiServer &server, const Resources &resources);
