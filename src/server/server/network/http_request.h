#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <optional>

enum class HttpVerb { Get, Post };

// One HTTP exchange as the client sends it: an absolute URL, the headers in the
// order they go out, a JSON body for a POST (none: an empty body) and, for
// the few exchanges that do long work on the server, their own time limit.
struct HttpRequest {
    HttpVerb verb = HttpVerb::Get;
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
    // How long the whole exchange may take; none: the settings' transfer limit.
    std::optional<std::chrono::milliseconds> timeout = {};

    // A header's value (names compare case-insensitively); null when absent.
    QByteArray header(const QByteArray &name) const;
    // Replaces the header's value, or appends the header when absent.
    void setHeader(const QByteArray &name, const QByteArray &value);

    // A request with the two JSON headers, "content-type" and "accept".
    static HttpRequest json(HttpVerb verb, QString url, std::optional<QByteArray> body = {});
};
