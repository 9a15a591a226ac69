#pragma once

#include "server/network/http_response.h"

#include <QString>

#include <optional>

// A failed exchange: a response with a status outside 200 to 299, or no
// response at all (no connection, no answer, the exchange broken off, an answer
// refused unread).
struct HttpFailure {
    std::optional<HttpResponse> response;
    // Why there is no response, in the network layer's words.
    QString reason;
    // An answer came but was refused unread (too large, or cut short): the call fails
    // as with an answer that does not decode.
    bool unreadable = false;

    // The failure's own text: the server's words, or the reason.
    QString text() const { return response ? response->text() : reason; }
};
