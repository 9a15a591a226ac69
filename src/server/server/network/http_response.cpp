/*
 * Classifies a body by its content type, then unwraps it or passes it through.
 */
#include "server/network/http_response.h"

#include "platform/json/json_record.h"

bool HttpResponse::isJson() const {
    // Parameters are cut off first: "Application/JSON; charset=utf-8" compares as
    // "application/json".
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

QString HttpResponse::text() const {
    if (isJson()) {
        if (const std::optional<QString> text = Json::decode<QString>(body))
            return *text;
    }
    return QString::fromUtf8(body);
}
