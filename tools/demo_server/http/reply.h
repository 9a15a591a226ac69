#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>

// What the server answers to one request.
struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    // Whether a refusal (a status of 400 or more) keeps what the request wrote.
    bool keepsWrites = false;
    // What follows a success once its writes are committed (an e-mail that
    // names them); never for a refusal or a request that is not kept.
    std::function<void()> afterCommit;

    // 200 with a JSON value, reals kept as reals.
    static Reply json(const QJsonValue &value);
    // 200 with JSON text, as the shared codecs write an answer.
    static Reply encoded(QByteArray json);
    // 200 without a body, for operations that return nothing.
    static Reply done();
    // A plain text answer, as the server explains a refusal.
    static Reply text(int status, const QString &text);
    // 200 with a body of the given type: a picture as it was kept.
    static Reply bytes(const QByteArray &body, const QByteArray &contentType);
};
