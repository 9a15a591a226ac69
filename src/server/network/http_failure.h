#pragma once

#include "server/network/http_response.h"

#include <QString>

#include <optional>

// A failed exchange: a response with a status outside 200 to 299, or no
// response at all (no connection, no answer, the exchange broken off).
struct HttpFailure {
    std::optional<HttpResponse> response;
    // Why there is no response, in the network layer's words.
    QString reason;

    // The failure's own text: the server's words, or the reason.
    QString text() const { return response ? response->text() : reason; }
};
