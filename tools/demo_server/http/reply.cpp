#include "http/reply.h"

#include "http/json_text.h"

Reply Reply::json(const QJsonValue &value) {
    return {200, JsonText::write(value)};
}

Reply Reply::done() {
    return {200, {}};
}

Reply Reply::text(int status, const QString &text) {
    return {status, text.toUtf8(), "text/plain; charset=utf-8"};
}
