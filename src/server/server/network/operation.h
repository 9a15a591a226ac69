#pragma once

#include "server/network/failure_text.h"
#include "server/network/http_request.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// Who may make a call.
enum class Access {
    // The stored token pair must be complete (else the user is signed out and
    // the call fails with "Exception"); "Authorization: Bearer <token>" goes
    // along; a 401 refreshes the pair once and replays the request.
    Bearer,
    // Only the two JSON headers; a 401 is an ordinary failure.
    Anonymous,
    // The token refresh itself: no "Authorization"; when it fails the user is
    // signed out.
    TokenRefresh,
};

// Which statuses from 200 to 299 succeed.
enum class Success {
    Only200,        // 201 to 299 fail with `otherSuccess`
    Any2xx,         // every one is decoded like 200
    EmptyOnOther2xx // 201 to 299 complete with an empty result (no token pair...)
};

// One repository operation, made by apiCall() from a row of the shared table
// and run by RequestPipeline::run<Result>():
//
//   QCoro::Task<qint64> OrdersRepository::create(const CreateOrderRequest &request) {
//       return RequestPipeline::run(apiCall(OrdersApi::create, request));
//   }
//
// Failures become one text, tested in this order: a status of `statuses`; 404
// "not_found_error"; 422 "validation_error"; any other status `otherStatuses`;
// no response `noResponse`; 201 to 299 under Only200 `otherSuccess`; a body that
// does not decode, or an answer too large to read, `undecodable`. Each of these
// defaults to `errorKey`.
struct Operation {
    HttpVerb verb = HttpVerb::Get;
    QString url = {};                    // absolute: an endpoint, plus "/<id>" or a query
    std::optional<QByteArray> body = {}; // JSON; none sends an empty body
    QString errorKey = {};               // the operation's own key
    QList<StatusText> statuses = {};     // statuses it maps itself
    FailureText otherStatuses = {};
    FailureText noResponse = {};
    FailureText otherSuccess = {};
    FailureText undecodable = {};
    Access access = Access::Bearer;
    Success success = Success::Only200;
    std::optional<std::chrono::milliseconds> timeout = {}; // none: the transfer limit
    // Sent as "Idempotency-Key" when not empty: a create sent again with it
    // gets the document the first one made.
    QString requestKey = {};
};
