#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/picture_loader.h"

#include "fake_server.h"
#include "sample_picture.h"

#include "server/network/network_access.h"

#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {
// Picture reads still under way on the shared manager.
int readsUnderWay() {
    const QList<QNetworkReply *> replies =
        NetworkAccess::manager()->findChildren<QNetworkReply *>();
    return int(std::count_if(replies.cbegin(), replies.cend(),
                             [](const QNetworkReply *reply) { return reply->isRunning(); }));
}
} // namespace

class TestNetworkImage : public QObject {
    Q_OBJECT
private:
    FakeServer server;
    QObject owner; // stands for the widget that shows the picture
    QTemporaryDir folder;

    // A picture on this machine, readable as a file.
    QString localPicture() const {
        const QString path = folder.filePath("local.png");
        if (!QFile::exists(path)) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(samplePng(QSize(4, 3), Qt::red));
        }
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }

    void loadsAPicture() {
        const QByteArray png = samplePng(QSize(4, 3), Qt::red);
        server.on("GET", QStringLiteral("/a.png"), FakeAnswer{200, png, "image/png"});
        const QImage image = QCoro::waitFor(NetworkImage::load(server.url("/a.png"), &owner));
        QCOMPARE(image.size(), QSize(4, 3));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(server.requests().first().header("Authorization").isNull());
    }

    // The loader keeps the pictures that fit in its bytes: the one asked for
    // least recently goes, and is fetched again when asked for once more.
    void theLoaderKeepsWhatFits() {
        const QByteArray png = samplePng(QSize(8, 8), Qt::blue);
        for (const char *path : {"/k1.png", "/k2.png", "/k3.png"})
            server.on("GET", QString::fromLatin1(path), FakeAnswer{200, png, "image/png"});
        const qsizetype one = QImage::fromData(png).sizeInBytes();
        PictureLoader loader(nullptr, 2 * one + one / 2);
        int handed = 0;
        const auto ask = [&](const char *path) {
            return loader.load(server.url(path), &owner, [&handed](const QImage &picture) {
                if (!picture.isNull())
                    ++handed;
            });
        };
        QVERIFY(ask("/k1.png") && ask("/k2.png"));
        QTRY_COMPARE(handed, 2);
        QVERIFY(ask("/k1.png"));
        QCOMPARE(handed, 3); // kept: handed at once
        QVERIFY(ask("/k3.png"));
        QTRY_COMPARE(handed, 4);
        QCOMPARE(loader.kept(), 2);
        QCOMPARE(loader.fetches(), 3);
        QVERIFY(ask("/k1.png"));
        QCOMPARE(handed, 5);
        QVERIFY(ask("/k2.png")); // the least recently asked for went
        QTRY_COMPARE(handed, 6);
        QCOMPARE(loader.fetches(), 4);
        QCOMPARE(server.requestsTo("GET", "/k2.png").size(), 2);
    }

    void failuresGiveNoPicture_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("missing") << server.url("/missing.png");
        QTest::newRow("not a picture") << server.url("/text");
        QTest::newRow("no scheme") << QStringLiteral("photo.png");
        // Only web addresses are read: never a local file or another scheme.
        QTest::newRow("local file") << QUrl::fromLocalFile(localPicture()).toString();
        QTest::newRow("resource") << QStringLiteral("qrc:/assets/pics/camera.svg");
        QTest::newRow("too large") << server.url("/huge.png");
        QTest::newRow("empty") << QString();
    }
    void failuresGiveNoPicture() {
        QFETCH(QString, address);
        server.on("GET", QStringLiteral("/text"), FakeAnswer::text(200, "hello"));
        // A real picture, padded past the size limit.
        static const QByteArray huge =
            samplePng(QSize(4, 3), Qt::red) + QByteArray(int(NetworkImage::sizeLimit), '\0');
        server.on("GET", QStringLiteral("/huge.png"), FakeAnswer{200, huge, "image/png"});
        QVERIFY(QCoro::waitFor(NetworkImage::load(address, &owner)).isNull());
    }

    // A read ends with the widget that shows it, long before its time limit:
    // the exchange is broken off and the task ends with no picture. Whatever
    // awaits it resumes only once the owner is gone.
    void aReadEndsWithItsOwner() {
        server.on("GET", QStringLiteral("/stalled.png"), FakeAnswer::never());
        auto shower = std::make_unique<QObject>();
        QCoro::Task<QImage> read = NetworkImage::load(server.url("/stalled.png"), shower.get());
        QTRY_COMPARE(server.requestsTo("GET", QStringLiteral("/stalled.png")).size(), 1);
        QCOMPARE(readsUnderWay(), 1);
        QVERIFY(!read.isReady());
        shower.reset();
        QCOMPARE(readsUnderWay(), 0);
        QTRY_VERIFY(read.isReady());
        QVERIFY(QCoro::waitFor(std::move(read)).isNull());
    }

    // A read whose owner is already gone is not made.
    void noOwnerNoRead() {
        QVERIFY(QCoro::waitFor(NetworkImage::load(server.url("/a.png"), nullptr)).isNull());
        QCOMPARE(readsUnderWay(), 0);
    }
};

QTEST_MAIN(TestNetworkImage)
#include "tst_network_image.moc"
