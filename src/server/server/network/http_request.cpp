/*
 * Looks up and replaces request headers without regard to letter case, as HTTP header names
 * require, and builds requests that send and accept JSON.
 */
#include "server/network/http_request.h"

QByteArray HttpRequest::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // A missing header and one stored with an empty value look the same to the caller.
    return {};
}

void HttpRequest::setHeader(const QByteArray &name, const QByteArray &value) {
    for (auto &[key, current] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            // The stored name keeps its spelling: setting "Content-Type" on a json() request
            // changes the value under "content-type" and adds no second entry.
            current = value;
            return;
        }
    }
    headers.append({name, value});
}

HttpRequest HttpRequest::json(HttpVerb verb, QString url, std::optional<QByteArray> body) {
    return {verb,
            std::move(url),
            {{"content-type", "application/json"}, {"accept", "application/json"}},
            std::move(body)};
}
