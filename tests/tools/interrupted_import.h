#pragma once

#include "demo_server_calls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

// An import cut off by kill -9 while its rows are staged, on the database a
// server with `options` keeps: a connection of the test's own (`openPeer`,
// once the server has made the database) holds the database's write lock
// (`hold`, then `letGo`) as soon as some rows are staged, so that the import
// waits there; the server is killed while it waits. Nothing of the import is
// stored, and what it staged is dropped as a server starts again. Fails the
// running test when not so.
inline void killAnImportWhileItIsStaged(const QStringList &options,
                                        const std::function<QSqlDatabase()> &openPeer,
                                        const QString &hold, const QString &letGo) {
    QSqlDatabase peer;
    const auto count = [&peer](const QString &sql) {
        QSqlQuery query(peer);
        return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
    };
    const QString all = QStringLiteral("SELECT COUNT(*) FROM clients");
    const QString imported =
        QStringLiteral("SELECT COUNT(*) FROM clients WHERE body LIKE '%Cortado %'");
    const QString staged = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM staged_clients) + (SELECT COUNT(*) FROM staged_links)");
    qint64 before = 0;
    {
        DemoServerProcess server(options);
        QVERIFY(server.start());
        const QString token = DemoServerCalls::signIn(server);
        QVERIFY(!token.isEmpty());
        peer = openPeer();
        QVERIFY2(peer.isOpen(), qPrintable(peer.lastError().text()));
        before = count(all);
        QVERIFY(before > 0);
        QJsonArray rows;
        for (int i = 0; i < 5000; ++i)
            rows.append(QJsonObject{{"key", QString::number(1900000000 + i)},
                                    {"ruc", QString::number(1900000000 + i)},
                                    {"name", QStringLiteral("Cortado %1").arg(i)},
                                    {"seller", "V001"}});
        QNetworkAccessManager network;
        QNetworkRequest request{QUrl(server.api("/clients/migrateclients"))};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        const std::unique_ptr<QNetworkReply> reply(
            network.post(request, QJsonDocument(rows).toJson(QJsonDocument::Compact)));
        QTRY_VERIFY_WITH_TIMEOUT(count(staged) > 0, 60000);
        QSqlQuery lock(peer);
        QVERIFY2(lock.exec(hold), qPrintable(lock.lastError().text()));
        // Some rows staged, none stored, the import not answered.
        QVERIFY(count(staged) > 0);
        QCOMPARE(count(imported), 0);
        QVERIFY(!reply->isFinished());
        server.kill();
        QVERIFY2(lock.exec(letGo), qPrintable(lock.lastError().text()));
    }
    QVERIFY(count(staged) > 0);
    DemoServerProcess again(options);
    QVERIFY(again.start());
    QCOMPARE(count(staged), 0);
    QCOMPARE(count(imported), 0);
    QCOMPARE(count(all), before);
    const RawAnswer listed = rawExchange("GET", again.api("/clients?page=1&query=Cortado"), {},
                                         DemoServerCalls::signIn(again));
    QCOMPARE(listed.json().value("metadata").toObject().value("totalCount").toInt(-1), 0);
}
