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
// server with `options` keeps: the server is frozen as soon as some rows are
// staged, then killed. Nothing of the import is stored, and what it staged is
// dropped as a server starts again. `openPeer` opens a connection of the
// test's own to the database, once the server has made it. Fails the running
// test when not so.
inline void killAnImportWhileItIsStaged(const QStringList &options,
                                        const std::function<QSqlDatabase()> &openPeer) {
    QSqlDatabase peer;
    const auto count = [&peer](const QString &sql) {
        QSqlQuery query(peer);
        return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
    };
    const QString all = QStringLiteral("SELECT COUNT(*) FROM clients");
    const QString staged = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM staged_clients) + (SELECT COUNT(*) FROM staged_links)");
    qint64 before = 0;
    QString imported;
    {
        DemoServerProcess server(options);
        QVERIFY(server.start());
        const QString token = DemoServerCalls::signIn(server);
        QVERIFY(!token.isEmpty());
        peer = openPeer();
        QVERIFY2(peer.isOpen(), qPrintable(peer.lastError().text()));
        QNetworkAccessManager network;
        // A busy machine may let an import end before the test sees it
        // staged: then another is sent.
        for (int attempt = 1;; ++attempt) {
            before = count(all);
            QVERIFY(before > 0);
            imported =
                QStringLiteral("SELECT COUNT(*) FROM clients WHERE body LIKE '%Cortado %1-%'")
                    .arg(attempt);
            QJsonArray rows;
            for (int i = 0; i < 5000; ++i)
                rows.append(
                    QJsonObject{{"key", QString::number(1900000000 + 10000 * attempt + i)},
                                {"ruc", QString::number(1900000000 + 10000 * attempt + i)},
                                {"name", QStringLiteral("Cortado %1-%2").arg(attempt).arg(i)},
                                {"seller", "V001"}});
            QNetworkRequest request{QUrl(server.api("/clients/migrateclients"))};
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            const std::unique_ptr<QNetworkReply> reply(
                network.post(request, QJsonDocument(rows).toJson(QJsonDocument::Compact)));
            QTRY_VERIFY_WITH_TIMEOUT(count(staged) > 0 || reply->isFinished(), 60000);
            server.freeze();
            if (count(staged) > 0 && count(imported) == 0)
                break;
            server.thaw();
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
            QVERIFY2(attempt < 3, "every import ended before the test saw it staged");
        }
        server.kill();
    }
    QVERIFY(count(staged) > 0);
    DemoServerProcess again(options);
    QVERIFY(again.start());
    QCOMPARE(count(staged), 0);
    QCOMPARE(count(imported), 0);
    QCOMPARE(count(all), before);
}
