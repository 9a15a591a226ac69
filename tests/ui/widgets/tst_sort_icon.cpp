/*
 * Checks how SortIcon turns a table's current sort into its own state, and which callback a click
 * runs. kind_data() pairs a sort key and a direction with the expected kind; kind() builds an icon
 * for the column "Name" from each row, compares its kind and size, then clicks it. The kind
 * travels as an int, so the data table needs no metatype for the enum.
 */
#include "ui/shared/tables/sort_icon.h"

#include <QTest>

class TestSortIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kind_data() {
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<int>("kind");
        const int unsorted = int(SortIcon::Kind::Unsorted);
        const int descending = int(SortIcon::Kind::Descending);
        const int ascending = int(SortIcon::Kind::Ascending);
        QTest::newRow("no sort") << ""
                                 << "" << unsorted;
        QTest::newRow("another column") << "Code"
                                        << "desc" << unsorted;
        QTest::newRow("descending") << "Name"
                                    << "desc" << descending;
        QTest::newRow("descending in upper case") << "Name"
                                                  << "DESC" << descending;
        QTest::newRow("ascending") << "Name"
                                   << "asc" << ascending;
        QTest::newRow("sort switched off") << "Name"
                                           << "" << unsorted;
        QTest::newRow("unknown direction") << "Name"
                                           << "up" << unsorted;
        // Case is ignored for the direction but not for the key: "DESC" sorts downwards, while
        // "name" is another column than "Name".
        QTest::newRow("key compared exactly") << "name"
                                              << "desc" << unsorted;
    }
    void kind() {
        QFETCH(QString, orderBy);
        QFETCH(QString, orderType);
        QFETCH(int, kind);
        QString pressed;
        SortIcon icon(
            orderBy, orderType, QStringLiteral("Name"),
            [&] { pressed = QStringLiteral("unsorted"); },
            [&] { pressed = QStringLiteral("ascending"); },
            [&] { pressed = QStringLiteral("descending"); });
        QCOMPARE(int(icon.kind()), kind);
        QCOMPARE(icon.iconSize(), QSize(18, 18));
        icon.show();
        QTest::mouseClick(&icon, Qt::LeftButton);
        // Indexed by the kind's number, so the order must follow the enum: 0 unsorted, 1
        // descending, 2 ascending. The constructor above takes the ascending callback before the
        // descending one.
        const QStringList names{"unsorted", "descending", "ascending"};
        QCOMPARE(pressed, names.at(kind));
    }
};

QTEST_MAIN(TestSortIcon)
#include "tst_sort_icon.moc"
