#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

// A test killed at its time-out runs no destructor: the demo server it started
// must end with it all the same, not outlive the run.
class TestDemoServerProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aServerEndsWithTheTestThatStartedIt() {
#if !defined(Q_OS_LINUX)
        QSKIP("The server follows its test only on Linux.");
#else
        QProcess holder;
        holder.start(QStringLiteral(KELO_DEMO_SERVER_HOLDER), {});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 20000);
        const QUrl url(QString::fromUtf8(holder.readLine()).trimmed());
        QVERIFY(url.port() > 0);
        QVERIFY(accepts(url));

        holder.kill();
        QVERIFY(holder.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!accepts(url), 20000);
#endif
    }

private:
    static bool accepts(const QUrl &url) {
        QTcpSocket socket;
        socket.connectToHost(url.host(), quint16(url.port()));
        return socket.waitForConnected(2000);
    }
};

QTEST_GUILESS_MAIN(TestDemoServerProcess)
#include "tst_demo_server_process.moc"
