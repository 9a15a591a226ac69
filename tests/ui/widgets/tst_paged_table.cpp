/*
 * Feeds a PagedTable hand-made rows and page metadata, clicks its page buttons and sort icon, and
 * checks the location strings it hands to the navigate callback. The click tests set that callback
 * first, then call showPage, which fills the table and brings the page bar, and at the end compare
 * the full list of collected locations, so a missing or a second navigation fails as surely as a
 * wrong one. The last test goes from a shown page to loading and back, and checks that the page
 * bar leaves and returns.
 */
#include "platform/localization/localization.h"
#include "ui/shared/tables/number_pagination.h"
#include "ui/shared/tables/paged_table.h"
#include "ui/shared/tables/sort_icon.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
struct Client {
    QString name;
};

// The tail of the expected locations. They are compared as whole strings, so the order of these
// parameters matters as much as their values.
const QString flags = QStringLiteral("&warehouseFilter=false&completeProductsList=false"
                                     "&isInvoice=false");

QList<TableColumn<Client>> columns() {
    // Name has a sort key and Email has none, which is why the sort test clicks the icon of column
    // 0 and expects orderBy=Name.
    return {{.header = "Name", .text = [](const Client &c) { return c.name; }, .sortKey = "Name"},
            {.header = "Email", .text = [](const Client &c) { return c.name; }}};
}

// Derives the rest from two numbers, with ten records to a page: (7, 12) gives 120 records and
// pages on both sides, (1, 0) an empty list with neither a previous nor a next page. The query
// "ana" has to come back in the expected locations.
PaginationMetadataModel metadata(int currentPage, int totalPages) {
    PaginationMetadataModel m;
    m.currentPage = currentPage;
    m.totalPages = totalPages;
    m.totalCount = totalPages * 10;
    m.hasPrevious = currentPage > 1;
    m.hasNext = currentPage < totalPages;
    m.query = QStringLiteral("ana");
    return m;
}
} // namespace

// The list pages' navigation: every sort and page change goes to the page's own
// route with the list query string of the new page.
class TestPagedTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void pageButtonsNavigate_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("first") << 7 << 12 << "first"
                               << "?page=1&query=ana";
        QTest::newRow("previous") << 7 << 12 << "previous"
                                  << "?page=6&query=ana";
        QTest::newRow("next") << 7 << 12 << "next"
                              << "?page=8&query=ana";
        QTest::newRow("last") << 7 << 12 << "last"
                              << "?page=12&query=ana";
        QTest::newRow("numbered") << 7 << 12 << "9"
                                  << "?page=9&query=ana";
        // With 0 pages in total, the number of the last page would be 0; this row holds the target
        // at page 1.
        QTest::newRow("last of an empty list stays on page 1") << 1 << 0 << "last"
                                                               << "?page=1&query=ana";
        QTest::newRow("first of an empty list") << 1 << 0 << "first"
                                                << "?page=1&query=ana";
    }
    void pageButtonsNavigate() {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(QString, button);
        QFETCH(QString, target);
        PagedTable paged(QStringLiteral("/home/clients"));
        QStringList locations;
        paged.setNavigate([&](const QString &location) { locations << location; });
        paged.showPage(columns(), QList<Client>{{QStringLiteral("Ana")}}, metadata(current, total));
        paged.show();
        NumberPagination *bar = paged.pagination();
        QVERIFY(bar);
        QAbstractButton *pressed = nullptr;
        if (button == QLatin1String("first"))
            pressed = bar->firstButton();
        else if (button == QLatin1String("previous"))
            pressed = bar->previousButton();
        else if (button == QLatin1String("next"))
            pressed = bar->nextButton();
        else if (button == QLatin1String("last"))
            pressed = bar->lastButton();
        // Number buttons are found by their text, so "9" has to be among those the bar offers on
        // page 7. A name that matches nothing leaves pressed null, and the check below stops the
        // test before the click.
        for (QPushButton *numbered : bar->pageButtons()) {
            if (numbered->text() == button)
                pressed = numbered;
        }
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(locations, QStringList{QStringLiteral("/home/clients") + target + flags});
    }

    void sortControlsNavigateToPageOne_data() {
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("target");
        QTest::newRow("unsorted: descending") << ""
                                              << ""
                                              << "&orderBy=Name&orderType=desc";
        QTest::newRow("descending: ascending") << "Name"
                                               << "desc"
                                               << "&orderBy=Name&orderType=asc";
        // The last step of the cycle desc, asc, none: the column stays in the location while the
        // order type becomes empty.
        QTest::newRow("ascending: no sort") << "Name"
                                            << "asc"
                                            << "&orderBy=Name&orderType=";
        // A sort on Email does not count for Name, which starts its own cycle again at desc.
        QTest::newRow("another column: descending") << "Email"
                                                    << "asc"
                                                    << "&orderBy=Name&orderType=desc";
    }
    void sortControlsNavigateToPageOne() {
        QFETCH(QString, orderBy);
        QFETCH(QString, orderType);
        QFETCH(QString, target);
        PagedTable paged(QStringLiteral("/home/clients"));
        QStringList locations;
        paged.setNavigate([&](const QString &location) { locations << location; });
        // Starting on page 7 makes the return to page 1 visible in the location.
        PaginationMetadataModel m = metadata(7, 12);
        if (!orderBy.isEmpty())
            m = m.copyWith({.orderBy = orderBy, .orderType = orderType});
        paged.showPage(columns(), QList<Client>{{QStringLiteral("Ana")}}, m);
        paged.resize(500, 300);
        paged.show();
        // The click goes to the middle of the icon, so the table has to be laid out and on screen
        // before it.
        QVERIFY(QTest::qWaitForWindowExposed(&paged));
        QTest::mouseClick(paged.table()->sortIcon(0), Qt::LeftButton);
        QCOMPARE(locations, QStringList{QStringLiteral("/home/clients?page=1") + target +
                                        QStringLiteral("&query=ana") + flags});
    }

    void loadingHidesThePageBar() {
        PagedTable paged(QStringLiteral("/home/clients"));
        paged.setNavigate([](const QString &) {});
        paged.showPage(columns(), QList<Client>{}, metadata(1, 3));
        QVERIFY(paged.pagination());
        paged.showLoading();
        QVERIFY(!paged.pagination());
        // The next page brings a fresh bar with its own window.
        paged.showPage(columns(), QList<Client>{}, metadata(6, 8));
        QVERIFY(paged.pagination());
        QCOMPARE(paged.pagination()->rangeStart(), 5);
        // findChildren also returns hidden children, so a count of 1 means the bar of the earlier
        // page was deleted and not merely hidden.
        QCOMPARE(paged.findChildren<NumberPagination *>().size(), 1);
    }
};

QTEST_MAIN(TestPagedTable)
#include "tst_paged_table.moc"
