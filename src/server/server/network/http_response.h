#pragma once

#include <QByteArray>
#include <QString>

// A response of the server, whatever its status.
struct HttpResponse {
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    // The body is JSON ("application/json", "text/json" or a "+json" type).
    bool isJson() const;

    // The body as one text, for a text result or a failure that shows the
    // server's words: a JSON text gives that text; any other body (a JSON
    // object, plain text) is given as received.
    QString text() const;
};
