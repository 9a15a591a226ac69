#pragma once

#include "server/network/error_hook.h"
#include "server/network/http_outcome.h"
#include "server/network/http_request.h"

#include <QCoroTask>

#include <memory>
#include <vector>

class ConnectionMonitor;
class QNetworkAccessManager;

// The HTTP client of one operation: statuses 200 to 299 come back as responses,
// any other status as a failure carrying the response, a connection problem as a
// failure without one. Failures pass through the error hooks in the order they
// were added before the caller sees them.
//
// Every client reads on the program's one access manager (NetworkAccess), so
// connections and TLS sessions are reused, but an exchange is still its own: its
// headers, hooks and replay belong to this client. A write goes on a connection
// of its own, which no other call uses before or after it. An exchange that has not ended
// within the transfer time-out (ServerSettings) is broken off and fails without a
// response; so does an answer larger than answerLimit, or one that ends
// short of its announced length or broken off (as the network layer tells),
// marked unreadable. A
// write goes out once: it is never sent again without the caller
// asking.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    void addHook(std::unique_ptr<ErrorHook> hook);

    QCoro::Task<HttpOutcome> send(HttpRequest request);

    // Every exchange from now on tells `monitor` whether the server answered
    // (any status) or not (refused, timed out); null tells nobody. An exchange
    // broken off by the program itself tells nothing.
    static void reportTo(ConnectionMonitor *monitor);

    // The largest answer read, in bytes; a larger one fails unread, as an answer
    // that cannot be read. No answer of the server comes near it (a long report
    // in base64 takes a few megabytes), and reading one costs time and memory in
    // proportion to its size.
    static constexpr qint64 answerLimit = qint64(32) << 20;
    // How far the network layer reads ahead of the answer taken so far.
    static constexpr qint64 readAhead = qint64(1) << 20;

private:
    QCoro::Task<HttpOutcome> exchange(const HttpRequest &request);

    QNetworkAccessManager *_network;
    std::vector<std::unique_ptr<ErrorHook>> _hooks;
};
