#include "app/instance/single_instance.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

// One program per user and profile: a later start hands its message over to
// the running one and nothing else gets through.
class TestSingleInstance : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _profile;

    // A hand-over as a later start makes it: from another thread, since it
    // blocks while the running program answers.
    static std::future<bool> handOverLater(const QString &name, const QString &message) {
        return std::async(std::launch::async,
                          [name, message] { return SingleInstance(name).handOver(message); });
    }

private Q_SLOTS:
    void namesFollowTheProfile() {
        QTemporaryDir other;
        const QString name = SingleInstance::socketName(_profile.path());
        QCOMPARE(SingleInstance::socketName(_profile.path()), name);
        QVERIFY(SingleInstance::socketName(other.path()) != name);
    }

    void aLaterStartHandsItsLinkOver_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("a link") << "kelo://confirmEmail?token=a&email=b";
        QTest::newRow("no link: only the window comes up") << "";
        QTest::newRow("not ASCII") << QString::fromUtf8("kelo://resetPassword?email=ñandú@x.ec");
    }
    void aLaterStartHandsItsLinkOver() {
        QFETCH(QString, message);
        SingleInstance running(SingleInstance::socketName(_profile.path()));
        QVERIFY(running.listen());
        QSignalSpy received(&running, &SingleInstance::received);
        std::future<bool> handed = handOverLater(running.name(), message);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toString(), message);
        QTRY_VERIFY(handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(handed.get());
    }

    void withoutARunningProgramNothingIsHandedOver() {
        QTemporaryDir alone;
        QVERIFY(!SingleInstance(SingleInstance::socketName(alone.path()))
                     .handOver(QStringLiteral("kelo://x"), std::chrono::milliseconds(500)));
    }

#ifndef Q_OS_WIN
    // A program that ended without closing its socket leaves the file behind:
    // the next start takes the place over.
    void aSocketLeftBehindIsTakenOver() {
        QTemporaryDir profile;
        const QString name = SingleInstance::socketName(profile.path());
        QFile left(name);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        SingleInstance next(name);
        QVERIFY(!next.handOver(QStringLiteral("kelo://x"), std::chrono::milliseconds(500)));
        QVERIFY(next.listen());
        QSignalSpy received(&next, &SingleInstance::received);
        std::future<bool> handed = handOverLater(name, QStringLiteral("later"));
        QTRY_COMPARE(received.size(), 1);
        QTRY_VERIFY(handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(handed.get());
    }
#endif

    // What no start of ours sends is dropped: a message past the limit, a
    // connection that sends no whole line.
    void oversizedOrUnfinishedMessagesAreDropped() {
        QTemporaryDir profile;
        SingleInstance running(SingleInstance::socketName(profile.path()));
        QVERIFY(running.listen());
        QSignalSpy received(&running, &SingleInstance::received);
        QVERIFY(
            !SingleInstance(running.name()).handOver(QString(SingleInstance::maxMessage, u'a')));

        QLocalSocket flood;
        flood.connectToServer(running.name());
        QVERIFY(flood.waitForConnected(2000));
        flood.write(QByteArray(SingleInstance::maxMessage + 100, 'a'));
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.size(), 0);

        // Afterwards a proper start still gets through.
        std::future<bool> handed = handOverLater(running.name(), QStringLiteral("kelo://ok"));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toString(), QStringLiteral("kelo://ok"));
        QTRY_VERIFY(handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(handed.get());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
