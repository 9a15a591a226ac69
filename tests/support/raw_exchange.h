#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

// One exchange with a server as any HTTP client would make it, outside the
// program's request pipeline: for the tests that check the demo server's own
// answers (statuses, texts, refusals) whatever the program would make of them.
struct RawAnswer {
    int status = 0;
    QByteArray body;

    QJsonObject json() const;
    QString text() const { return QString::fromUtf8(body); }
};

// A GET (or, for any other verb, a POST of `body`) to `url`, with the bearer
// `token` when there is one and the `headers` given; waits up to ten seconds
// for the answer.
RawAnswer rawExchange(const QByteArray &verb, const QString &url, const QByteArray &body = {},
                      const QString &token = {},
                      const QList<std::pair<QByteArray, QByteArray>> &headers = {});
