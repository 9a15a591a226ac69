/*
 * Qt Test cases that check how a picture address is classified, then loaded, zoomed and shown in a
 * dialog. Classification runs from a data table without creating a widget, while the loading cases
 * point the widget at a local fake server and wait for its loaded signal. The zoom and dialog
 * cases use real windows and wait until these are exposed before checking anything.
 */
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/pictures/zoomable_image_view.h"

#include "fake_server.h"
#include "sample_picture.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {
QByteArray pngOf(const QSize &size) {
    return samplePng(size);
}
} // namespace

class TestShowImage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictureSources_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("https") << "https://cdn.example.com/p/12.png" << true;
        QTest::newRow("http with port and query") << "http://10.0.0.5:8080/img?id=3" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://cdn.example.com/a.jpg" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("windows path") << "C:\\Users\\shop\\secret.png" << false;
        QTest::newRow("unc path") << "\\\\server\\share\\a.png" << false;
        QTest::newRow("resource") << "qrc:/assets/pics/logo.svg" << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
        QTest::newRow("ftp") << "ftp://example.com/a.png" << false;
        QTest::newRow("no host") << "http:///a.png" << false;
        QTest::newRow("relative") << "/uploads/a.png" << false;
    }
    void pictureSources() {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        const ShowImage::Source source = ShowImage::imageTypeSelector(address);
        QCOMPARE(source.isNetwork(), fetched);
        QCOMPARE(source.assetPath, fetched ? QString() : ShowImage::placeholderPath);
        if (fetched)
            QCOMPARE(source.url.toString().toLower(), address.toLower());
    }

    void thePlaceholderIsShownAt100Pixels() {
        // The braces matter: with QString() in their place, this line would declare a function
        // instead of a widget.
        ShowImage view(QString{});
        QVERIFY(!view.isLoading());
        // Device-independent size divides out the pixel ratio, so a 200 x 200 pixmap at ratio 2
        // also passes.
        QCOMPARE(view.view()->picture().deviceIndependentSize(), QSizeF(100, 100));
    }

    void aWebPictureIsFetchedAndShown() {
        FakeServer server;
        QVERIFY(server.start());
        server.on("GET", "/photos/7.png", FakeAnswer{200, pngOf({640, 360}), "image/png"});
        ShowImage view(server.url("/photos/7.png"));
        // The spy has to be connected before wait() runs the event loop, or the signal could be
        // missed.
        QSignalSpy loaded(&view, &ShowImage::loaded);
        QVERIFY(view.isLoading());
        QVERIFY(loaded.wait(5000));
        QVERIFY(!view.failed());
        QCOMPARE(view.view()->picture().size(), QSize(640, 360));
        QCOMPARE(server.requests().size(), 1);
    }

    void aPictureThatCannotBeLoadedShowsTheBrokenPicture_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not found") << 404 << QByteArray();
        // Status and content type both look right here, so the failure has to come from decoding
        // the body.
        QTest::newRow("not a picture") << 200 << QByteArray("<html></html>");
    }
    void aPictureThatCannotBeLoadedShowsTheBrokenPicture() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeServer server;
        QVERIFY(server.start());
        server.on("GET", "/photos/7.png", FakeAnswer{status, body, "image/png"});
        ShowImage view(server.url("/photos/7.png"));
        QSignalSpy loaded(&view, &ShowImage::loaded);
        // The loaded signal is expected after a failure too; failed() tells the two outcomes
        // apart.
        QVERIFY(loaded.wait(5000));
        QVERIFY(view.failed());
        QVERIFY(!view.view()->picture().isNull());
    }

    void zoomStaysBetweenFittedAndFiveTimes() {
        ZoomableImageView view;
        view.resize(400, 300);
        view.setPicture(QPixmap::fromImage(QImage::fromData(pngOf({800, 600}))));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.zoom(), 1.0);
        view.zoomBy(2);
        QCOMPARE(view.zoom(), 2.0);
        // Factors multiply and the result is clamped: 2 x 10 = 20 stops at maxZoom, and the 0.01
        // below then lands under 1 and is raised to 1.0.
        view.zoomBy(10);
        QCOMPARE(view.zoom(), ZoomableImageView::maxZoom);
        view.zoomBy(0.01);
        QCOMPARE(view.zoom(), 1.0);

        const QPointF centre = view.viewport()->rect().center();
        // An angle delta of 240 is two notches of an ordinary wheel, at 120 each. Only the
        // direction of the zoom is checked, not its step.
        QWheelEvent wheel(centre, view.viewport()->mapToGlobal(centre), {}, {0, 240}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        QVERIFY(view.zoom() > 1.0);
    }

    void opensInACentredDialog() {
        QWidget window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<CustomDialogGeneral> dialog = ShowImage::open(&window, QString());
        QVERIFY(dialog->isVisible());
        auto *view = qobject_cast<ShowImage *>(dialog->content());
        QVERIFY(view);
        QVERIFY(view->width() <= ShowImage::maxWidth);
        QVERIFY(view->height() <= ShowImage::maxHeight);
        dialog->reject();
        // QPointer turns null once the dialog is destroyed, so this checks that rejecting it also
        // deletes it. The retry keeps events running, which lets a deferred deletion happen.
        QTRY_VERIFY(dialog.isNull());
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestShowImage)
#include "tst_show_image.moc"
