#include "ui/shared/pictures/network_image.h"

#include "fake_server.h"
#include "sample_picture.h"

#include <QImage>
#include <QTest>

class TestNetworkImage : public QObject {
    Q_OBJECT
private:
    FakeServer server;

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }

    void loadsAPicture() {
        const QByteArray png = samplePng(QSize(4, 3), Qt::red);
        server.on("GET", QStringLiteral("/a.png"), FakeAnswer{200, png, "image/png"});
        const QImage image = QCoro::waitFor(NetworkImage::load(server.url("/a.png")));
        QCOMPARE(image.size(), QSize(4, 3));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(server.requests().first().header("Authorization").isNull());
    }

    void failuresGiveNoPicture_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("missing") << server.url("/missing.png");
        QTest::newRow("not a picture") << server.url("/text");
        QTest::newRow("no scheme") << QStringLiteral("photo.png");
        QTest::newRow("empty") << QString();
    }
    void failuresGiveNoPicture() {
        QFETCH(QString, address);
        server.on("GET", QStringLiteral("/text"), FakeAnswer::text(200, "hello"));
        QVERIFY(QCoro::waitFor(NetworkImage::load(address)).isNull());
    }
};

QTEST_MAIN(TestNetworkImage)
#include "tst_network_image.moc"
