#pragma once

#include <QString>

#include <functional>

class Call;
class Store;

// A create request may carry a key of the client's ("Idempotency-Key"): a
// client that sent one and got no answer (the server stopped, the network
// broke) sends the same key again, and gets the document the first request made
// instead of a second one. Each key is kept a day for its user and route, with
// its body's fingerprint, in the request's own transaction: it is kept exactly
// when the document is. A key sent again with another body is refused (422).
namespace RequestKeys {

// The longest key taken; a longer one, or one with other characters than
// letters, digits and "-", is refused.
constexpr int longestKey = 64;
constexpr qint64 keptForMs = qint64(24) * 60 * 60 * 1000;

// The identifier `create` gives, or, for a key already used by the user on
// `route` with the same body, the identifier its request made. Without a key,
// `create` alone.
qint64 once(Store &store, const Call &call, const QString &route,
            const std::function<qint64()> &create);

} // namespace RequestKeys
