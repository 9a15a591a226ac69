/*
 * Builds the answers from the defaults of Reply, status 200 and JSON, and changes only what
 * differs. Text goes through bytes() for its content type and then sets its own status.
 */
#include "http/reply.h"

#include "http/json_text.h"

Reply Reply::json(const QJsonValue &value) {
    Reply reply;
    reply.body = JsonText::write(value);
    return reply;
}

Reply Reply::encoded(QByteArray json) {
    Reply reply;
    reply.body = std::move(json);
    return reply;
}

Reply Reply::done() {
    return {};
}

Reply Reply::bytes(const QByteArray &body, const QByteArray &contentType) {
    Reply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

Reply Reply::text(int status, const QString &text) {
    Reply reply = bytes(text.toUtf8(), "text/plain; charset=utf-8");
    reply.status = status;
    return reply;
}
