#include "demo_server_calls.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
using DemoServerCalls::json;
using DemoServerCalls::listedOrders;
using DemoServerCalls::signIn;

QByteArray orderBody(int units) {
    return json({{"clientId", 5},
                 {"products",
                  QJsonArray{QJsonObject{
                      {"productId", 1}, {"quantity", units}, {"price", 2.5}, {"discount", 0}}}}});
}

// What the server says when it does not start: its exit code and its errors.
struct Outcome {
    int exitCode = 0;
    QString errors;
    bool started = false;
};

Outcome startOn(const QString &data, const QStringList &launcher = {}) {
    QStringList command = launcher;
    command << qEnvironmentVariable("KELO_DEMO_SERVER") << "--port"
            << "0"
            << "--data" << data;
    QProcess process;
    process.start(command.takeFirst(), command);
    Outcome refusal;
    if (!process.waitForFinished(20000)) {
        refusal.started = true;
        process.kill();
        process.waitForFinished();
    }
    refusal.started = refusal.started || process.readAllStandardOutput().startsWith("http://");
    refusal.exitCode = process.exitCode();
    refusal.errors = QString::fromUtf8(process.readAllStandardError());
    return refusal;
}
} // namespace

// The demo server's SQLite file: a file it cannot write or a damaged one is
// refused at start with a clear message, a clean stop leaves every write in
// the file itself, and /health says whether the database answers.
class TestDemoServerStorage : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _folder;

    // A data file made by the server, with the sample shop and `orders` more orders.
    QString madeFile(const QString &name, int orders = 0) {
        const QString data = _folder.filePath(name);
        DemoServerProcess server({"--data", data});
        if (!server.start())
            return {};
        const QString token = signIn(server);
        for (int i = 0; i < orders; ++i) {
            if (rawExchange("POST", server.api("/orders/create"), orderBody(i + 1), token).status !=
                200)
                return {};
        }
        server.stop();
        return data;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_folder.isValid()); }

    void aFileItCannotWriteIsRefusedAtStart() {
        const QString data = madeFile("read-only.db");
        QVERIFY(!data.isEmpty());
        QVERIFY(
            QFile::setPermissions(data, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QStringList launcher;
        if (geteuid() == 0) {
            // Root writes any file: the server runs without that power.
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv (util-linux) to drop the power to "
                      "write any file");
            launcher = {setpriv, "--bounding-set=-dac_override"};
        }
        const Outcome refusal = startOn(data, launcher);
        QVERIFY2(!refusal.started, "it does not start");
        QCOMPARE(refusal.exitCode, 1);
        QVERIFY2(refusal.errors.contains(data + " cannot be written"), qPrintable(refusal.errors));
    }

    void aDamagedFileIsRefusedAtStart() {
        const QString data = madeFile("damaged.db", 30);
        QVERIFY(!data.isEmpty());
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Eight pages from the middle of the file, written over.
        const qint64 page = 4096;
        QVERIFY(file.size() > 16 * page);
        QVERIFY(file.seek((file.size() / page / 2) * page));
        file.write(QByteArray(8 * page, '\x55'));
        file.close();
        const Outcome refusal = startOn(data);
        QVERIFY2(!refusal.started, "it does not start");
        QCOMPARE(refusal.exitCode, 1);
        QVERIFY2(refusal.errors.contains(data + " is damaged"), qPrintable(refusal.errors));
    }

    // A copy of the file alone, as a backup that leaves the -wal file out
    // takes, holds every write acknowledged before a clean stop.
    void aCleanStopLeavesEveryWriteInTheFile() {
        const QString data = _folder.filePath("stopped.db");
        QSet<qint64> acknowledged;
        {
            DemoServerProcess server({"--data", data});
            QVERIFY(server.start());
            const QString token = signIn(server);
            for (int i = 0; i < 60; ++i) {
                const RawAnswer created =
                    rawExchange("POST", server.api("/orders/create"), orderBody(i + 1), token);
                QCOMPARE(created.status, 200);
                acknowledged.insert(created.body.toLongLong());
            }
            QVERIFY2(server.stop(), "it stops cleanly");
        }
        const QString copy = _folder.filePath("copy.db");
        QVERIFY(QFile::copy(data, copy));
        DemoServerProcess fromCopy({"--data", copy});
        QVERIFY(fromCopy.start());
        const QSet<qint64> listed = listedOrders(fromCopy, signIn(fromCopy));
        for (qint64 id : acknowledged)
            QVERIFY2(listed.contains(id), qPrintable(QString::number(id)));
    }

    void healthSaysTheDatabaseAnswers() {
        DemoServerProcess server({"--data", _folder.filePath("health.db")});
        QVERIFY(server.start());
        const RawAnswer health = rawExchange("GET", server.url() + "/health");
        QCOMPARE(health.status, 200);
        QCOMPARE(health.json().value("database").toString(), "answers");
        QCOMPARE(health.json().value("writes").toBool(), true);
    }

    // On a full disk reads go on, and sign-ins and writes are told why they
    // cannot be kept (503), never 500; once there is room, they are kept.
    // The disk is a small file system in memory, mounted where root may.
    void aFullDiskIsToldAndOutlived() {
        const QString made = _folder.filePath("full.db");
        {
            DemoServerProcess server({"--data", made});
            QVERIFY(server.start());
            // Stopped cleanly, the file alone holds everything: its log starts empty.
            QVERIFY(server.stop());
        }
        QTemporaryDir disk;
        QVERIFY(disk.isValid());
        const qint64 room = QFileInfo(made).size() + 1024 * 1024;
        if (::geteuid() != 0 ||
            QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1").arg(room),
                                        "tmpfs", disk.path()}) != 0)
            QSKIP("no small file system can be mounted here");
        const auto unmount = qScopeGuard([&disk] {
            QProcess::execute("umount", {"-l", disk.path()});
        });
        const QString data = disk.filePath("full.db");
        QVERIFY(QFile::copy(made, data));
        DemoServerProcess server({"--data", data});
        QVERIFY(server.start());
        const QString token = signIn(server);
        QVERIFY(!token.isEmpty());
        QFile filler(disk.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();

        const RawAnswer refused =
            rawExchange("POST", server.api("/authentication/login"),
                        json({{"username", "cajero"}, {"password", "Cajero-2026"}}));
        QCOMPARE(refused.status, 503);
        QVERIFY2(refused.text().contains("disk is full"), qPrintable(refused.text()));
        QCOMPARE(rawExchange("POST", server.api("/orders/create"), orderBody(1), token).status,
                 503);
        QCOMPARE(rawExchange("GET", server.api("/clients?page=1"), {}, token).status, 200);
        const RawAnswer health = rawExchange("GET", server.url() + "/health");
        QCOMPARE(health.status, 503);
        QVERIFY(health.json().value("reason").toString().contains("disk is full"));

        QVERIFY(filler.remove());
        QVERIFY(!signIn(server, "cajero", "Cajero-2026").isEmpty());
        QCOMPARE(rawExchange("POST", server.api("/orders/create"), orderBody(1), token).status,
                 200);
        QCOMPARE(rawExchange("GET", server.url() + "/health").status, 200);
    }
};

QTEST_GUILESS_MAIN(TestDemoServerStorage)
#include "tst_demo_server_storage.moc"
