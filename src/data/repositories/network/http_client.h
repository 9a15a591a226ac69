#pragma once

#include "data/repositories/network/error_hook.h"
#include "data/repositories/network/http_outcome.h"
#include "data/repositories/network/http_request.h"

#include <QNetworkAccessManager>

#include <QCoroTask>

#include <memory>
#include <vector>

// The HTTP client of one operation: statuses 200 to 299 come back as responses,
// any other status as a failure carrying the response, a connection problem as a
// failure without one. No time-out of its own. Failures pass through the error
// hooks in the order they were added before the caller sees them.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    void addHook(std::unique_ptr<ErrorHook> hook);

    QCoro::Task<HttpOutcome> send(HttpRequest request);

private:
    QCoro::Task<HttpOutcome> exchange(const HttpRequest &request);

    QNetworkAccessManager _network;
    std::vector<std::unique_ptr<ErrorHook>> _hooks;
};
