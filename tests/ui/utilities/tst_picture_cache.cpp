#include "ui/shared/pictures/qt_picture_cache.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/light_theme.h"

#include <QPixmapCache>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Tables made, shown and closed over and over under the program's sheets, as
// pages are at each visit, leave nothing behind once Qt's picture cache is
// given no room; the program's own pictures are still drawn once.
class TestPictureCache : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        LightTheme().theme.apply();
        QtPictureCache::bypass();
    }

    void themedTablesLeaveNothingBehind() {
#if !defined(__GLIBC__)
        QSKIP("The heap in use is read from the GNU C library.");
#else
        QWidget page;
        page.resize(420, 320);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Each with a palette of its own from the sheets, and scroll bars.
        const auto visit = [&page] {
            auto *table = new QTableView(&page);
            auto *rows = new QStandardItemModel(200, 3, table);
            rows->setItem(0, 0, new QStandardItem(QStringLiteral("Pan de yuca")));
            table->setModel(rows);
            table->setGeometry(10, 10, 400, 300);
            table->show();
            page.repaint();
            delete table;
            QCoreApplication::processEvents();
        };
        for (int i = 0; i < 60; ++i) // the caches of the first visits
            visit();
        constexpr int visits = 300;
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < visits; ++i)
            visit();
        const double perVisit = (double(mallinfo2().uordblks) - double(before)) / visits;
        // Qt's cache kept about 1.5 kB of keys a table.
        QVERIFY2(perVisit < 300, qPrintable(QString::number(perVisit)));
#endif
    }

    void programPicturesAreDrawnOnce() {
        const QString path = QStringLiteral(":/assets/icons/close.svg");
        const QPixmap first = SvgPictures::tinted(path, Qt::red, 24);
        QVERIFY(!first.isNull());
        QCOMPARE(SvgPictures::tinted(path, Qt::red, 24).cacheKey(), first.cacheKey());
        QVERIFY(SvgPictures::tinted(path, Qt::blue, 24).cacheKey() != first.cacheKey());
        QCOMPARE(QPixmapCache::cacheLimit(), 0);
    }
};

QTEST_MAIN(TestPictureCache)
#include "tst_picture_cache.moc"
