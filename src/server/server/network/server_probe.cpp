/*
 * Sends one request through HttpClient directly, outside the request pipeline, and reduces its
 * outcome to a yes or no: an error response or an unreadable answer still means reached.
 */
#include "server/network/server_probe.h"

#include "contract/api_operations.h"
#include "server/network/api_call.h"
#include "server/network/http_client.h"

QCoro::Task<bool> ServerProbe::reach() {
    const Operation call = apiCall(api("GET /authentication/CurrentUser"));
    HttpRequest request = HttpRequest::json(call.verb, call.url);
    HttpClient client;
    const HttpOutcome outcome = co_await client.send(std::move(request));
    co_return outcome.succeeded() || outcome.failure().response.has_value() ||
        outcome.failure().unreadable;
}
