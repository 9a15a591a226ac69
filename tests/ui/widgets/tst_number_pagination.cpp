/*
 * Builds page-number bars directly, without a list page or a server, and checks which buttons they
 * show, what the buttons run and how the bar fits a narrow window. The bar's callbacks write words
 * into one shared list, so a click is checked by the word it leaves behind. Expected texts depend
 * on the language held by the global Localization: English is set once for the class, and a test
 * that switches to Spanish switches back before it ends.
 */
#include "platform/localization/localization.h"
#include "ui/shared/tables/number_pagination.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class TestNumberPagination : public QObject {
    Q_OBJECT
private:
    QStringList calls;

    // The actions are given by position: first, last, next, previous, then the page action with
    // its number. Swapping two entries still compiles, as the first four share a signature, and
    // would show up as a wrong word in calls.
    NumberPagination::Actions recorder() {
        return {[this] { calls << QStringLiteral("first"); },
                [this] { calls << QStringLiteral("last"); },
                [this] { calls << QStringLiteral("next"); },
                [this] { calls << QStringLiteral("previous"); },
                [this](int page) { calls << QStringLiteral("page %1").arg(page); }};
    }

    static QStringList labels(const NumberPagination &bar) {
        QStringList texts;
        for (const QPushButton *button : bar.pageButtons())
            texts << button->text();
        return texts;
    }
    // Gives the text of the first button whose "selected" property is true. With no such button
    // the result is a null string, which compares equal to the "" expected for an empty list.
    static QString highlighted(const NumberPagination &bar) {
        for (const QPushButton *button : bar.pageButtons()) {
            if (button->property("selected").toBool())
                return button->text();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    // Qt Test runs this before each test function and each data row, so calls holds the clicks of
    // one row.
    void init() { calls.clear(); }

    // The pages come in fixed blocks of five, not in a window centred on the current page. The
    // range start counts from zero: pages 1 to 5 give 0, pages 6 to 10 give 5, page 11 gives 10.
    void window_data() {
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<int>("currentPage");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("rangeStart");
        QTest::newRow("page 1 of 12")
            << 12 << 1 << QStringList{"1", "2", "3", "4", "5"} << "1" << 0;
        QTest::newRow("page 5: window 1-5")
            << 12 << 5 << QStringList{"1", "2", "3", "4", "5"} << "5" << 0;
        QTest::newRow("page 6: window 6-10")
            << 12 << 6 << QStringList{"6", "7", "8", "9", "10"} << "6" << 5;
        QTest::newRow("7 pages, page 6: two buttons")
            << 7 << 6 << QStringList{"6", "7"} << "6" << 5;
        QTest::newRow("10 pages, page 10: five buttons")
            << 10 << 10 << QStringList{"6", "7", "8", "9", "10"} << "10" << 5;
        QTest::newRow("5 pages, page 3")
            << 5 << 3 << QStringList{"1", "2", "3", "4", "5"} << "3" << 0;
        QTest::newRow("3 pages") << 3 << 2 << QStringList{"1", "2", "3"} << "2" << 0;
        QTest::newRow("one page") << 1 << 1 << QStringList{"1"} << "1" << 0;
        // With no pages the current page is still 1, so the range starts at 0, but there is no
        // button to show or highlight.
        QTest::newRow("empty list") << 0 << 1 << QStringList{} << "" << 0;
        QTest::newRow("page 11 of 11") << 11 << 11 << QStringList{"11"} << "11" << 10;
    }
    void window() {
        QFETCH(int, totalPages);
        QFETCH(int, currentPage);
        QFETCH(QStringList, buttons);
        QFETCH(QString, selected);
        QFETCH(int, rangeStart);
        NumberPagination bar(totalPages, currentPage, 0, false, false, recorder());
        QCOMPARE(bar.rangeStart(), rangeStart);
        // The end is the full block's end even where the pages run out: page 6 of 7 has range 5 to
        // 10 but buttons 6 and 7.
        QCOMPARE(bar.rangeEnd(), rangeStart + 5);
        QCOMPARE(labels(bar), buttons);
        QCOMPARE(highlighted(bar), selected);
        // First and last are always there.
        QVERIFY(bar.firstButton());
        QVERIFY(bar.lastButton());
    }

    void arrowsFollowTheFlags_data() {
        QTest::addColumn<bool>("hasPrevious");
        QTest::addColumn<bool>("hasNext");
        QTest::newRow("neither") << false << false;
        QTest::newRow("previous only") << true << false;
        QTest::newRow("next only") << false << true;
        QTest::newRow("both") << true << true;
    }
    void arrowsFollowTheFlags() {
        QFETCH(bool, hasPrevious);
        QFETCH(bool, hasNext);
        // The constructor takes the next flag before the previous one, the reverse of the data
        // columns. A missing arrow is a null pointer, not a hidden button.
        NumberPagination bar(3, 2, 25, hasNext, hasPrevious, recorder());
        QCOMPARE(bar.previousButton() != nullptr, hasPrevious);
        QCOMPARE(bar.nextButton() != nullptr, hasNext);
    }

    void buttonsRunTheirActions() {
        NumberPagination bar(12, 7, 115, true, true, recorder());
        bar.show();
        QTest::mouseClick(bar.firstButton(), Qt::LeftButton);
        QTest::mouseClick(bar.previousButton(), Qt::LeftButton);
        // Page 7 lies in the block 6 to 10, so the button at index 2 is page 8.
        QTest::mouseClick(bar.pageButtons().at(2), Qt::LeftButton);
        QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
        QTest::mouseClick(bar.lastButton(), Qt::LeftButton);
        QCOMPARE(calls, (QStringList{"first", "previous", "page 8", "next", "last"}));
    }

    // On a window of mobile width the bar closes up and fits, Spanish totals
    // included.
    void fitsAMobileWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::newRow("desktop") << 1200 << false;
        QTest::newRow("mobile") << 400 << true;
    }
    void fitsAMobileWindow() {
        QFETCH(int, width);
        QFETCH(bool, compact);
        // The language has to be set before the bar is made, so that its totals are laid out with
        // the Spanish texts.
        Localization::instance().init(nullptr, QStringLiteral("es"));
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *bar = new NumberPagination(12, 7, 1150, true, true, recorder(), &window);
        column->addWidget(bar);
        window.resize(width, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // English comes back before the size checks: a failed check returns from the function at
        // once and would leave Spanish to the next tests.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QTRY_COMPARE(bar->isCompact(), compact);
        // At least 20 pixels of the window's width stay free beside the bar, so at 400 the bar may
        // ask for 380 at most.
        QVERIFY2(bar->sizeHint().width() <= window.contentsRect().width() - 20,
                 qPrintable(QString::number(bar->sizeHint().width())));
        const QRect pages = bar->totalPagesLabel()->geometry();
        const QRect results = bar->totalResultsLabel()->geometry();
        // In the compact form the results label stands below the pages label; otherwise its top is
        // no lower.
        QCOMPARE(results.top() > pages.top(), compact);
        // Back on a wide window, side by side again.
        window.resize(1200, 300);
        QTRY_VERIFY(!bar->isCompact());
    }

    void totalsAreShown() {
        NumberPagination bar(12, 7, 115, true, true, recorder());
        QCOMPARE(bar.totalPagesLabel()->text(), QStringLiteral("Total Pages: 12"));
        QCOMPARE(bar.totalResultsLabel()->text(), QStringLiteral("Total Results: 115"));
        Localization::instance().init(nullptr, QStringLiteral("es"));
        // A second bar is made after the switch, so the check covers a bar built under Spanish and
        // not a live change of language.
        NumberPagination spanish(12, 7, 115, true, true, recorder());
        QCOMPARE(spanish.totalPagesLabel()->text(), QString::fromUtf8("Total de páginas: 12"));
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
};

QTEST_MAIN(TestNumberPagination)
#include "tst_number_pagination.moc"
