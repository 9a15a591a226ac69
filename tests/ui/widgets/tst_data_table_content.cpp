/*
 * Gives a data table new content and new sort settings and compares the sort controls by address
 * before and after. A control has to survive when its column would show the same thing, and be
 * replaced when direction or key changes. A second test clicks a surviving control to prove that
 * it still reaches the handler given to setSort.
 */
#include "platform/localization/localization.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/sort_icon.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {
struct Item {
    QString code;
    QString name;
};

QList<Item> items(int count) {
    QList<Item> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("C%1").arg(i), QStringLiteral("Item number %1").arg(i)});
    return list;
}

// Only the sort key of the second column varies; its label stays "Name", so a replaced control can
// be put down to the key alone.
QList<TableColumn<Item>> columns(const QString &secondKey = QStringLiteral("Name")) {
    return {
        {.header = "Code", .text = [](const Item &i) { return i.code; }, .sortKey = "Code"},
        {.header = "Name", .text = [](const Item &i) { return i.name; }, .sortKey = secondKey},
    };
}

} // namespace

// A new content of a table keeps the sort controls that would show the same:
// made anew, they cost more than the rows under them.
class TestDataTableContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("es")); }

    void sortControlsShowingTheSameAreKept() {
        CustomDataTable table;
        table.resize(800, 400);
        table.setContent(columns(), items(3));
        table.setSort(QStringLiteral("Code"), QStringLiteral("asc"), {});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // QPointer turns null when its object is deleted. The checks below run without returning
        // to the event loop, so a replaced control must be destroyed at once, not by deleteLater.
        const QPointer<SortIcon> code = table.sortIcon(0);
        const QPointer<SortIcon> name = table.sortIcon(1);
        QVERIFY(code && name);

        table.setContent(columns(), items(5));
        QCOMPARE(table.sortIcon(0), code.data());
        QCOMPARE(table.sortIcon(1), name.data());
        QVERIFY(code->isVisible());

        // Another direction: the sorted column's control is made anew.
        table.setSort(QStringLiteral("Code"), QStringLiteral("desc"), {});
        QVERIFY(!code);
        QCOMPARE(table.sortIcon(0)->kind(), SortIcon::Kind::Descending);
        QCOMPARE(table.sortIcon(1), name.data());

        // Another key in the same place: a control of its own.
        table.setContent(columns(QStringLiteral("Description")), items(5));
        QVERIFY(!name);
        QVERIFY(table.sortIcon(1));
        QVERIFY(table.sortIcon(1)->isVisible());
    }

    void aKeptControlStillSortsItsColumn() {
        CustomDataTable table;
        table.resize(800, 400);
        table.setContent(columns(), items(3));
        QString asked;
        // The handler is set once, before the second setContent, so the click below shows that new
        // content keeps it.
        table.setSort(QString(), QString(), [&](const QString &key, const QString &direction) {
            asked = key + u' ' + direction;
        });
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        SortIcon *kept = table.sortIcon(1);
        table.setContent(columns(), items(4));
        QCOMPARE(table.sortIcon(1), kept);
        QTest::mouseClick(kept, Qt::LeftButton);
        // With no column sorted, the first click on a column asks for "desc".
        QCOMPARE(asked, QStringLiteral("Name desc"));
    }
};

QTEST_MAIN(TestDataTableContent)
#include "tst_data_table_content.moc"
