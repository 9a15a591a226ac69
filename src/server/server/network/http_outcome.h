#pragma once

#include "server/network/http_failure.h"
#include "server/network/http_response.h"

#include <variant>

// What an exchange ends with: a response (status 200 to 299) or a failure.
// Error hooks return one too: a response completes the call, a failure is
// passed on.
class HttpOutcome {
public:
    // A failure without a response, until something better is known.
    HttpOutcome()
        : _value(HttpFailure{}) {}
    static HttpOutcome completed(HttpResponse response) { return HttpOutcome(std::move(response)); }
    static HttpOutcome failed(HttpFailure failure) { return HttpOutcome(std::move(failure)); }

    bool succeeded() const { return std::holds_alternative<HttpResponse>(_value); }
    const HttpResponse &response() const { return std::get<HttpResponse>(_value); }
    const HttpFailure &failure() const { return std::get<HttpFailure>(_value); }

private:
    explicit HttpOutcome(HttpResponse response)
        : _value(std::move(response)) {}
    explicit HttpOutcome(HttpFailure failure)
        : _value(std::move(failure)) {}

    std::variant<HttpResponse, HttpFailure> _value;
};
