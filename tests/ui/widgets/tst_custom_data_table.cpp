/*
 * Drives CustomDataTable from outside and checks what it shows: model data, column widths, scroll
 * bars, the pinned last column, sort controls, focus, key scrolling and the narrow form. A typical
 * case sizes a table, hands it column descriptions with rows, shows it, waits for the window to be
 * exposed and then compares geometry. After a later resize the first check is a QTRY one, since
 * the new layout arrives through the event loop. Expected widths come largely from font metrics
 * and from the header's own title widths, so they follow the font in use. A method ending in _data
 * supplies the rows for the test of the same name.
 */
#include "platform/localization/localization.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/data_table_header.h"
#include "ui/shared/tables/sort_icon.h"
#include "ui/shared/themes/dark_theme.h"
#include "ui/shared/themes/light_theme.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {
// An aggregate on purpose of use: items() fills it by position, so the order of the fields matters
// there, while namesStayReadable names only code and name and leaves price at 0 and active at
// true.
struct Item {
    QString code;
    QString name;
    double price = 0;
    bool active = true;
};

// Every field derives from the row number, so tests can state expected cells directly. Row 1 is
// "C1", "Item number 1", 1.5 and inactive; row 2 is "C2", "Item number 2", 3 and active. A count
// of 0 gives an empty list.
QList<Item> items(int count) {
    QList<Item> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("C%1").arg(i), QStringLiteral("Item number %1").arg(i), i * 1.5,
                     i % 2 == 0});
    return list;
}

// A column of buttons 120 pixels wide, which cannot give way.
TableColumn<Item> priceButtons() {
    // Designated initialisers must follow the order in which TableColumn declares its members,
    // here and in the other descriptions; swapping two of them does not compile.
    return {
        .header = "Price", .translateHeader = false, .widget = [](const Item &, QWidget *parent) {
            auto *button = new QPushButton(QStringLiteral("1.50"), parent);
            // The tests that use this column add the same 120 to their expected room, plus 16 for
            // the cell's padding, so a change here has to be made in those sums too.
            button->setFixedWidth(120);
            return button;
        }};
}

// Tests address these columns by index: 0 is sortable, 1 has a width limit and a tooltip but no
// sort key, 2 is sortable, right-aligned and coloured by the active flag. Reordering them, or
// giving Name a sort key, breaks checks such as sortControlsOnlyOnSortableColumns.
QList<TableColumn<Item>> columns() {
    return {
        {.header = "Code", .text = [](const Item &i) { return i.code; }, .sortKey = "Code"},
        {.header = "Name",
         .text = [](const Item &i) { return i.name; },
         .maxWidth = 60,
         .tooltip = [](const Item &i) { return i.name; }},
        {.header = "Price",
         .text = [](const Item &i) { return QString::number(i.price, 'f', 2); },
         .sortKey = "Price",
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .color = [](const Item &i) { return i.active ? QColor(Qt::green) : QColor(Qt::red); }},
    };
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, so helpers such
// as showIn and widthsOf stay outside the slots section. Each test builds its own table; what they
// share is the application, its palette and the chosen language.
class TestCustomDataTable : public QObject {
    Q_OBJECT
private:
    // The sample columns and rows in `table`, shown `width` wide.
    static void showIn(CustomDataTable &table, int width) {
        // The size is set before the content and the window, so the first layout already works
        // with the final width. Callers read column widths straight after this returns, which is
        // why it waits for exposure.
        table.resize(width, 300);
        table.setContent(columns(), items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }
    // The count comes from the model and not from the descriptions, so the list has one entry for
    // each column the table currently has.
    static QList<int> widthsOf(const CustomDataTable &table) {
        QList<int> widths;
        for (int i = 0; i < table.model()->columnCount(); ++i)
            widths.append(table.columnWidth(i));
        return widths;
    }

private Q_SLOTS:
    // Runs once, before the first test. With Spanish chosen, a title that went through the
    // translation lookup differs from its source text, which lets the two header tests tell a
    // translated title from an untranslated one.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("es")); }

    // The model keeps Qt's contract for item models through every change of content.
    void modelPassesTheItemModelTester() {
        CustomDataTable table;
        // Attached while the table is still empty, so the tester sees the signals of each later
        // change. In QtTest mode a broken model rule fails the running test instead of only being
        // logged.
        QAbstractItemModelTester tester(table.model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The sequence covers filling, emptying, growing from nothing and losing both a column and
        // rows: 3 by 3, then no rows, then 7 rows, then 2 rows by 2 columns. The closing checks
        // read the last of these.
        table.setContent(columns(), items(3));
        table.setContent(columns(), items(0));
        table.setContent(columns(), items(7));
        table.setContent(columns().mid(0, 2), items(2));
        QCOMPARE(table.model()->rowCount(), 2);
        QCOMPARE(table.model()->columnCount(), 2);
        QCOMPARE(table.model()->data(table.model()->index(1, 1)).toString(),
                 QStringLiteral("Item number 1"));
    }

    void showsDeclaredColumnsAndRows() {
        CustomDataTable table;
        table.setContent(columns(), items(3));
        const QAbstractItemModel *model = table.model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 3);
        // Headers go through the translation lookup ("Name" has a Spanish text).
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), i18n("Name"));
        QCOMPARE(model->data(model->index(2, 0)).toString(), QStringLiteral("C2"));
        // Row 1 costs 1 * 1.5, and the column formats with two decimals, hence "1.50" and not
        // "1.5".
        QCOMPARE(model->data(model->index(1, 2)).toString(), QStringLiteral("1.50"));
        QCOMPARE(model->data(model->index(1, 1), Qt::ToolTipRole).toString(),
                 QStringLiteral("Item number 1"));
        // Row 1 is odd, so items() made it inactive and the colour function answers red; an even
        // row would give green.
        QCOMPARE(model->data(model->index(1, 2), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QCOMPARE(model->data(model->index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        // The Code column declares no tooltip function, so the role must yield an invalid value
        // and not an empty string.
        QVERIFY(!model->data(model->index(0, 0), Qt::ToolTipRole).isValid());
        QVERIFY(table.horizontalHeader()->font().bold());
        QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(table.selectionMode(), QAbstractItemView::NoSelection);
    }

    void untranslatedHeaderStaysAsWritten() {
        CustomDataTable table;
        // The same title as in the sample columns, whose header is translated in the test above;
        // the flag is the only thing that keeps it in English here.
        table.setContent(QList<TableColumn<Item>>{{.header = "Name",
                                                   .text = [](const Item &i) { return i.name; },
                                                   .translateHeader = false}},
                         items(1));
        QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    }

    // Where the room is short, a limited column is no wider than its limit and
    // cuts longer texts.
    void longTextsAreCutAtTheColumnLimit() {
        // The table is never shown in this test: the column widths are expected to be right as
        // soon as the content is set on a table of known size.
        CustomDataTable table;
        table.resize(150, 200);
        table.setContent(columns(), items(3));
        // No wider than the limit, or than the header where that is wider
        // (which a table this narrow cuts too).
        const int header = table.horizontalHeader()->sectionSizeHint(1);
        // The bound is whichever is larger, the declared limit or the header's size hint. With a
        // hint of 48 the column may take 60 pixels, with a hint of 75 it may take 75.
        QVERIFY(table.columnWidth(1) <= std::max(60, header));
        QVERIFY(table.columnWidth(1) >= 60);
        // Proves that the text really is cut: the column is narrower than the text alone, before
        // any padding is counted.
        QVERIFY(table.columnWidth(1) <
                table.fontMetrics().horizontalAdvance(QStringLiteral("Item number 1")));
        QCOMPARE(table.textElideMode(), Qt::ElideRight);
        QVERIFY(!table.wordWrap());
    }

    void columnsFillTheTable() {
        CustomDataTable table;
        table.resize(900, 300);
        table.setContent(columns(), items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QHeaderView *header = table.horizontalHeader();
        // The header's length is the sum of its section widths. Equality with the viewport rules
        // out both an empty strip at the right and columns that run past the edge.
        QCOMPARE(header->length(), table.viewport()->width());
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        // The same after the window grows.
        table.resize(1100, 300);
        QTRY_COMPARE(header->length(), table.viewport()->width());
    }

    // Without a name to give it to, the spare room goes to every text column,
    // not to the first alone.
    void spareRoomGoesToEveryTextColumn() {
        CustomDataTable table;
        showIn(table, 900);
        // Taken before the resize, because the test is about how much each column gains and not
        // about its final width.
        const QList<int> before = widthsOf(table);
        table.resize(1200, 300);
        QTRY_COMPARE(table.horizontalHeader()->length(), table.viewport()->width());
        // The table grows by 300 pixels, so an even split would give each of the three columns
        // 100. Asking for more than 50 leaves room for an uneven split but fails if one column
        // takes nearly everything. The message carries the index of the failing column.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(table.columnWidth(i) > before.at(i) + 50, qPrintable(QString::number(i)));
    }

    // Titles longer than what their columns show break into two lines, and the
    // header grows to hold them, before any of them is cut short.
    void longTitlesBreakBeforeTheyAreCut() {
        const QList<TableColumn<Item>> described{
            {.header = "Item", .text = [](const Item &i) { return i.code; }},
            {.header = "Unit price of the item",
             .text = [](const Item &i) { return QString::number(i.price, 'f', 2); },
             .sortKey = "Price",
             .translateHeader = false},
            {.header = "Discount in percent",
             .text = [](const Item &) { return QStringLiteral("0"); },
             .translateHeader = false},
        };
        CustomDataTable table;
        table.resize(1200, 300);
        table.setContent(described, items(3));
        // Empty key and direction mean that no column is sorted, and the empty handler means that
        // nobody listens. Set before showing, so the title widths read below belong to a table
        // whose sorting is already declared.
        table.setSort(QString(), QString(), {});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The cast is unchecked: it relies on the table installing a DataTableHeader as its
        // horizontal header. It is needed for titleWidth, wrappedTitleWidth and compactTitleWidth,
        // which QHeaderView does not have.
        auto *header = static_cast<DataTableHeader *>(table.horizontalHeader());
        // Measured while the table is 1200 wide and every title fits on one line. It is the
        // baseline for both height checks below, so it must be read before the table is narrowed.
        const int oneLine = header->height();
        int wrapped = 0;
        for (int i = 0; i < 3; ++i)
            wrapped += header->wrappedTitleWidth(i);
        // Precondition: the second title must actually be narrower when broken, or the width
        // chosen below would not force a break.
        QVERIFY(header->wrappedTitleWidth(1) < header->titleWidth(1));
        // Aims at a viewport 4 pixels wider than the sum of the broken titles. With a sum of 300,
        // a table of 1200 and a viewport of 1198, the new width is 300 + 2 + 4 = 306, which leaves
        // 304 for the columns.
        table.resize(wrapped + table.width() - table.viewport()->width() + 4, 300);
        QTRY_COMPARE(header->length(), table.viewport()->width());
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        // Starts at 1 because the first title is not one of the long ones. Each long title must be
        // narrower than its single line, so it did break, and at least as wide as its broken form,
        // so it was not cut.
        for (int i = 1; i < 3; ++i) {
            QVERIFY(table.columnWidth(i) < header->titleWidth(i));
            QVERIFY(table.columnWidth(i) >= header->wrappedTitleWidth(i));
        }
        QTRY_VERIFY(header->height() >= oneLine + header->fontMetrics().lineSpacing());
        // Room again: one line.
        table.resize(1200, 300);
        // Checks the way back: the header must give up the second line once the titles fit again,
        // and not keep the tallest height it ever had.
        QTRY_COMPARE(header->height(), oneLine);
    }

    // Another page of the list, with other texts, keeps every column where it
    // was: the sort control stays under the mouse.
    void widthsDoNotDependOnTheRows() {
        CustomDataTable table;
        showIn(table, 900);
        const QList<int> before = widthsOf(table);
        const QRect sortBefore = table.sortIcon(2)->geometry();
        // One row instead of three, with a longer code, a shorter name and a longer price than the
        // samples. A width taken from the rows in view would therefore move in each column.
        QList<Item> others{{QStringLiteral("A-000000001"), QStringLiteral("x"), 123456.5, true}};
        table.setContent(columns(), others);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(table.columnWidth(i), before.at(i));
        // Compares the whole rectangle, so a shift of the control inside an unchanged section
        // would fail too.
        QCOMPARE(table.sortIcon(2)->geometry(), sortBefore);
    }

    // Columns that fit show no horizontal scroll bar; columns that do not, do.
    void horizontalScrollBarOnlyWhenNeeded_data() {
        // The column names are the link to QFETCH in the test: each name and type has to match
        // there, or fetching fails when the test runs.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("room to spare") << 900 << false;
        QTest::newRow("too narrow") << 120 << true;
    }
    void horizontalScrollBarOnlyWhenNeeded() {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        CustomDataTable table;
        table.resize(width, 300);
        table.setContent(columns(), items(20));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_COMPARE(table.horizontalScrollBar()->isVisible(), scrolls);
        // Ties the visible bar to its cause. Columns wider than the viewport must come with a bar
        // and fitting columns without one, so a bar shown or hidden for another reason fails.
        QCOMPARE(table.horizontalHeader()->length() > table.viewport()->width(), scrolls);
    }

    // A few rows take the table's height without a scroll bar beside them; the
    // bar shows once the rows pass the bottom.
    void verticalScrollBarOnlyWhenNeeded_data() {
        // The test shows a table 500 pixels tall; five rows stay above its bottom edge and twenty
        // pass it.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("five rows") << 5 << false;
        QTest::newRow("more rows than fit") << 20 << true;
    }
    void verticalScrollBarOnlyWhenNeeded() {
        QFETCH(int, rows);
        QFETCH(bool, scrolls);
        CustomDataTable table;
        table.resize(900, 500);
        table.setContent(columns(), items(rows));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_COMPARE(table.verticalScrollBar()->isVisible(), scrolls);
        // Without a bar the columns end at the table's right edge.
        QCOMPARE(table.horizontalHeader()->length(), table.viewport()->width());
        // What the frame leaves is the full width for the viewport, unless a vertical bar takes
        // some of it. With a frame of 1 a table of 900 has 898 inside; a smaller viewport means
        // the bar stands beside the rows, so the comparison must agree with the flag.
        QCOMPARE(table.viewport()->width() < table.width() - 2 * table.frameWidth(), scrolls);
    }

    // A phone-wide table cuts its long texts, down to the width of their
    // header, before it scrolls sideways.
    void narrowTableCutsTextsBeforeScrolling() {
        const QList<TableColumn<Item>> described{
            {.header = "Name",
             .text = [](const Item &i) { return i.name + QStringLiteral(" with a long note"); },
             .maxWidth = 300},
            {.header = "Code", .text = [](const Item &i) { return i.code; }},
        };
        // At 200 pixels the table is narrower than the Name column's own limit of 300, so staying
        // within the limit is not enough; the column has to be cut below it.
        CustomDataTable table;
        table.resize(200, 300);
        table.setContent(described, items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_VERIFY(!table.horizontalScrollBar()->isVisible());
        QCOMPARE(table.horizontalHeader()->length(), table.viewport()->width());
        QVERIFY(table.columnWidth(0) < table.fontMetrics().horizontalAdvance(
                                           QStringLiteral("Item number 0 with a long note")));
        // The lower bound: cutting stops at the header's size hint and does not squeeze the title
        // away.
        QVERIFY(table.columnWidth(0) >= table.horizontalHeader()->sectionSizeHint(0));
    }

    // A table narrowed only later, scrolled far from the top meanwhile, fits
    // its columns as one narrow from the start: the texts' widths, left
    // unmeasured while the columns fitted at their limits, are measured then.
    void narrowedLaterFitsAsNarrowFromTheStart() {
        const QList<TableColumn<Item>> described{
            {.header = "Name",
             .text =
                 [](const Item &i) {
                     // Only row 0 carries a long text. Once the second table is scrolled to the
                     // bottom that row is out of view, so widths measured from visible rows alone
                     // would come out narrower than in the first table.
                     return i.code == QStringLiteral("C0")
                                ? i.name + QStringLiteral(" with a much longer note")
                                : QStringLiteral("x");
                 },
             .maxWidth = 300},
            {.header = "Code", .text = [](const Item &i) { return i.code; }, .maxWidth = 100},
        };
        CustomDataTable narrow;
        narrow.resize(260, 300);
        narrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&narrow));
        // Both tables get their content after they are shown, with the same 500 rows, so the only
        // differences between them are the starting width and the scroll position.
        narrow.setContent(described, items(500));
        CustomDataTable later;
        later.resize(900, 300);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        later.setContent(described, items(500));
        // Scrolling has to come before the resize; otherwise row 0 would still be in view when the
        // texts are measured.
        later.verticalScrollBar()->setValue(later.verticalScrollBar()->maximum());
        later.resize(260, 300);
        // Waits until both viewports are equally wide, vertical bar included. Comparing the
        // columns earlier could catch the table halfway through its new layout.
        QTRY_COMPARE(later.viewport()->width(), narrow.viewport()->width());
        QCOMPARE(later.columnWidth(0), narrow.columnWidth(0));
        QCOMPARE(later.columnWidth(1), narrow.columnWidth(1));
        // Guards the comparison above from passing for nothing: the long text of row 0 must have
        // had an effect on the first column.
        QVERIFY(narrow.columnWidth(0) > narrow.columnWidth(1));
    }

    // Before it scrolls, a table cuts the headers that are wider than what
    // their column shows; the whole title is then in a tooltip.
    void wideHeadersGiveWayBeforeScrolling() {
        const QList<TableColumn<Item>> described{
            {.header = "A rather long title for codes",
             .text = [](const Item &i) { return i.code; },
             .sortKey = "Code",
             .translateHeader = false},
            {.header = "Another long title for names",
             .text = [](const Item &i) { return i.name; },
             .translateHeader = false},
        };
        CustomDataTable table;
        table.resize(330, 300);
        table.setContent(described, items(3));
        table.setSort(QString(), QString(), {});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        auto *header = static_cast<DataTableHeader *>(table.horizontalHeader());
        // Precondition: with both titles whole the columns could not fit, so the absence of a
        // scroll bar below can only come from cutting.
        QVERIFY(header->titleWidth(0) + header->titleWidth(1) > table.viewport()->width());
        QTRY_VERIFY(!table.horizontalScrollBar()->isVisible());
        QCOMPARE(header->length(), table.viewport()->width());
        QVERIFY(table.columnWidth(0) < header->titleWidth(0));
        // The floor for a cut title is its compact width; going below it is allowed only in the
        // case tested by shortTextsCutTheirTitlesBeforeAFewPixelsScroll.
        QVERIFY(table.columnWidth(0) >= header->compactTitleWidth(0));
        // The sort control stays inside its cut section.
        const QRect icon = table.sortIcon(0)->geometry();
        QVERIFY(icon.left() >= header->sectionViewportPosition(0));
        QVERIFY(icon.right() < header->sectionViewportPosition(0) + table.columnWidth(0));

        // A point 10 pixels into the first section at half the header's height, so the tooltip
        // belongs to the first title. The event goes to the header's viewport, since that is the
        // widget that receives mouse and help events in an item view.
        const QPoint inFirst(header->sectionViewportPosition(0) + 10, header->height() / 2);
        QHelpEvent help(QEvent::ToolTip, inFirst, header->viewport()->mapToGlobal(inFirst));
        QCoreApplication::sendEvent(header->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("A rather long title for codes"));
        // The tooltip is shared by the whole application; hiding it keeps its text out of the
        // tests that follow.
        QToolTip::hideText();
    }

    // A last column of widgets that is data, not actions, scrolls with the
    // others; nothing stands over them.
    void lastDataColumnScrollsWithTheOthers() {
        QList<TableColumn<Item>> withPrice{
            {.header = "Code", .text = [](const Item &i) { return i.code; }, .sortKey = "Code"},
            {.header = "Name",
             .text = [](const Item &i) { return i.name + QStringLiteral(" and more words"); },
             .maxWidth = 0},
            {.header = "Price", .maxWidth = 0, .widget = [](const Item &item, QWidget *parent) {
                 return new QPushButton(QString::number(item.price), parent);
             }}};
        CustomDataTable table;
        // Turned off explicitly, because a last column of widgets is otherwise kept at the right
        // edge, as lastWidgetColumnStaysInView checks.
        table.setPinsLastColumn(false);
        table.resize(200, 300);
        table.setContent(withPrice, items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(!table.pinsLastColumn());
        QTRY_VERIFY(table.horizontalScrollBar()->isVisible());
        QWidget *cell = table.indexWidget(table.model()->index(1, 2));
        QVERIFY(cell);
        // The cell must sit where its column is at both ends. The order matters: the loop leaves
        // the bar at its maximum, and the check after it relies on that.
        for (const int to : {0, table.horizontalScrollBar()->maximum()}) {
            table.horizontalScrollBar()->setValue(to);
            QTRY_COMPARE(cell->x(), table.columnViewportPosition(2));
        }
        // QRect::right() is left + width - 1, so a cell that touches the right edge of a viewport
        // of 198 pixels reports 197.
        QCOMPARE(cell->geometry().right(), table.viewport()->width() - 1);
    }

    // A column that keeps its header whole is not cut with the others, even
    // where the table then scrolls, nor down to a short text it shows.
    void wholeHeaderIsNeverCut_data() {
        QTest::addColumn<bool>("widget");
        QTest::newRow("a column of widgets") << true;
        QTest::newRow("a column of short texts") << false;
    }
    void wholeHeaderIsNeverCut() {
        QFETCH(bool, widget);
        TableColumn<Item> whole{
            .header = "Select whatever you like", .translateHeader = false, .wholeHeader = true};
        // The description is completed with either a widget or a text function, so both kinds of
        // cell go through the same checks with the same title and flag.
        if (widget)
            whole.widget = [](const Item &, QWidget *parent) { return new QWidget(parent); };
        else
            whole.text = [](const Item &) { return QStringLiteral("2"); };
        const QList<TableColumn<Item>> described{
            whole,
            {.header = "Another long title for names",
             .text = [](const Item &i) { return i.name; },
             .translateHeader = false},
        };
        CustomDataTable table;
        table.resize(200, 300);
        table.setContent(described, items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        auto *header = static_cast<DataTableHeader *>(table.horizontalHeader());
        // An exact match and not a lower bound: the column is neither cut nor widened, while the
        // next check shows that its neighbour did give way.
        QCOMPARE(table.columnWidth(0), header->titleWidth(0));
        QVERIFY(table.columnWidth(1) < header->titleWidth(1));
    }

    // A text column with a short title keeps a dozen letters of its rows while
    // the long titles of short amounts give way: "Item" is not cut to four
    // letters beside a "Discount Total" over "$ 0.00".
    void textsStayReadableWhileLongTitlesGiveWay() {
        const QList<TableColumn<Item>> described{
            {.header = "Item",
             .text = [](const Item &i) { return i.name + QStringLiteral(" with a long note"); },
             .maxWidth = 300,
             .translateHeader = false},
            {.header = "Discount Total of the line",
             .text = [](const Item &) { return QStringLiteral("$ 0.00"); },
             .alignment = Qt::AlignRight | Qt::AlignVCenter,
             .maxWidth = 0,
             .translateHeader = false},
        };
        CustomDataTable table;
        // Content comes before size here, because the size is worked out from the header's title
        // widths, which exist only once the titles are set.
        table.setContent(described, items(3));
        auto *header = static_cast<DataTableHeader *>(table.horizontalHeader());
        // Twelve average letters plus 16 pixels, the same cell padding that the other width sums
        // in these tests use. With an average letter of 7 pixels this is 100.
        const int readable = table.fontMetrics().averageCharWidth() * 12 + 16;
        // Enough for the readable text and the shortened title, with 10 pixels to spare. If those
        // are 100 and 90, the room is 200.
        const int room = readable + header->compactTitleWidth(1) + 10;
        // Precondition: the long title must not fit whole beside the readable text, or nothing
        // would have to give way.
        QVERIFY(readable + header->titleWidth(1) > room);
        // The frame takes its width on both sides, so adding it twice makes the viewport exactly
        // as wide as the room. The check after showing confirms this before any column is judged.
        table.resize(room + 2 * table.frameWidth(), 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_COMPARE(table.viewport()->width(), room);
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        QVERIFY(table.columnWidth(0) >= readable);
        QVERIFY(table.columnWidth(1) < header->titleWidth(1));
        // The amounts must stay whole with their padding, even though the title over them is cut.
        QVERIFY(table.columnWidth(1) >= table.fontMetrics().horizontalAdvance("$ 0.00") + 16);
    }

    // Sortable text columns whose rows are wider than their titles shorten
    // their titles too (a few letters, an ellipsis, the sort control) before
    // the table scrolls sideways for a few pixels.
    void sortedTextColumnsShortenTheirTitlesBeforeScrolling() {
        const QList<TableColumn<Item>> described{
            {.header = "Product code",
             .text = [](const Item &i) { return i.code + QStringLiteral("-0000-ABCDEFGH"); },
             .sortKey = "Code",
             .translateHeader = false},
            {.header = "Product name",
             .text = [](const Item &i) { return i.name + QStringLiteral(" with a long note"); },
             .sortKey = "Name",
             .translateHeader = false},
            priceButtons(),
        };
        CustomDataTable table;
        table.setContent(described, items(3));
        table.setSort(QString(), QString(), {});
        auto *header = static_cast<DataTableHeader *>(table.horizontalHeader());
        // The two shortened titles and the widgets' column (its cell's padding included).
        const int room = header->compactTitleWidth(0) + header->compactTitleWidth(1) + 120 + 16 + 4;
        // Precondition: the whole titles and the buttons need more than the room given, even
        // without counting the padding of the button cells.
        QVERIFY(header->titleWidth(0) + header->titleWidth(1) + 120 > room);
        table.resize(room + 2 * table.frameWidth(), 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_COMPARE(table.viewport()->width(), room);
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        QCOMPARE(header->length(), room);
        // Both text columns have to be shortened. Cutting one far down while the other stays whole
        // would fit the width too, but fails here.
        for (const int column : {0, 1}) {
            QVERIFY(table.columnWidth(column) < header->titleWidth(column));
            QVERIFY(table.columnWidth(column) >= header->compactTitleWidth(column));
        }
    }

    // Short codes under a long sortable title, beside a name that must stay
    // readable: a few pixels too few cut the title further (down to what the
    // codes show, the whole title in a tooltip) rather than scroll sideways.
    void shortTextsCutTheirTitlesBeforeAFewPixelsScroll() {
        const QList<TableColumn<Item>> described{
            {.header = "Product code",
             .text = [](const Item &i) { return i.code; },
             .sortKey = "Code",
             .maxWidth = 90,
             .translateHeader = false},
            {.header = "Item",
             .text = [](const Item &i) { return i.name + QStringLiteral(" with a long note"); },
             .translateHeader = false,
             .minLetters = 12},
            priceButtons(),
        };
        CustomDataTable table;
        table.setContent(described, items(3));
        table.setSort(QString(), QString(), {});
        auto *header = static_cast<DataTableHeader *>(table.horizontalHeader());
        // The width of twelve "x" plus padding: the room that minLetters = 12 is expected to keep
        // for the name column. It must follow that number if the description changes.
        const int name = table.fontMetrics().horizontalAdvance(QString(12, QLatin1Char('x'))) + 16;
        // A pixel short of the shortened title, the name's letters and the widgets.
        const int room = header->compactTitleWidth(0) + name + 120 + 16 - 1;
        // With a shortened title of 80 and a name of 100 the room is 80 + 100 + 120 + 16 - 1 =
        // 315. Only the title can give the missing pixel, as the name is protected and the buttons
        // have a fixed width.
        table.resize(room + 2 * table.frameWidth(), 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_COMPARE(table.viewport()->width(), room);
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        QCOMPARE(header->length(), room);
        // Here the column does go below the compact title width, unlike in the tests above,
        // because the codes under it are much shorter than the title.
        QVERIFY(table.columnWidth(0) < header->compactTitleWidth(0));
        // The codes ("C0".."C2") still show whole.
        QVERIFY(table.columnWidth(0) >=
                table.fontMetrics().horizontalAdvance(QStringLiteral("C0")));
        QVERIFY(table.columnWidth(1) >= name);
    }

    // A table too narrow even for its cut columns scrolls sideways, but its
    // last column of widgets (a row's actions) stays at the right edge, the
    // other columns passing under it; where all fits it stays in its place.
    void lastWidgetColumnStaysInView_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("narrow") << 200 << true;
        QTest::newRow("wide") << 900 << false;
    }
    void lastWidgetColumnStaysInView() {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        QList<TableColumn<Item>> withActions{
            {.header = "Code", .text = [](const Item &i) { return i.code; }},
            {.header = "Name",
             .text = [](const Item &i) { return i.name + QStringLiteral(" and more words"); },
             .sortKey = "Name",
             .maxWidth = 0},
        };
        // Holds the row number of the last press, with -1 for none. The buttons keep a reference
        // to it, so it is declared before the table and outlives it.
        int pressed = -1;
        withActions.append({.header = "Actions",
                            .maxWidth = 0,
                            .widget = [&pressed](const Item &item, QWidget *parent) {
                                auto *button = new QPushButton(item.code, parent);
                                // The row is captured by copy, since the reference handed to the
                                // widget function need not last until a click. The number is read
                                // back from the code: "C1" without its first letter gives 1.
                                QObject::connect(
                                    button, &QPushButton::clicked, button,
                                    [&pressed, item] { pressed = item.code.mid(1).toInt(); });
                                return button;
                            }});
        CustomDataTable table;
        table.resize(width, 300);
        table.setContent(withActions, items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(table.pinsLastColumn());
        QTRY_COMPARE(table.horizontalScrollBar()->isVisible(), scrolls);
        QWidget *cell = table.indexWidget(table.model()->index(1, 2));
        QVERIFY(cell);
        // Asks for visibility as well as position, because a hidden cell can keep a matching
        // geometry. It reads the viewport each time it is called, so QTRY_VERIFY can poll it.
        const auto atRightEdge = [&] {
            return cell->geometry().right() == table.viewport()->width() - 1 && cell->isVisible();
        };
        QTRY_VERIFY(atRightEdge());
        // With room for all columns, pinned and natural positions coincide: the cell must be
        // exactly where its column is.
        if (!scrolls)
            QCOMPARE(cell->x(), table.columnViewportPosition(2));
        // Scrolled to either end, the actions stay where they are and work.
        for (const int to : {table.horizontalScrollBar()->maximum(), 0}) {
            // The bar goes to its maximum first and to 0 last. The block after the loop needs the
            // table scrolled to its start.
            table.horizontalScrollBar()->setValue(to);
            QTRY_VERIFY(atRightEdge());
            // The button is looked up below the cell, so the index widget is treated as a holder
            // around the widget that the column made.
            auto *button = cell->findChild<QPushButton *>();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(pressed, 1);
            // Cleared after each press, so the second round cannot pass on the value left by the
            // first.
            pressed = -1;
        }
        if (scrolls) {
            // Scrolled to the start, the name column passes under the actions,
            // which take the presses there.
            QVERIFY(table.columnViewportPosition(2) > cell->x());
            // childAt gives the deepest widget at that point, which may be the cell or the button
            // inside it; both mean that the press does not reach the column passing beneath.
            QWidget *hit = table.viewport()->childAt(cell->geometry().center());
            QVERIFY(hit == cell || cell->isAncestorOf(hit));
        }
        // No other column's sort control shows over the actions' header.
        table.setSort(QString(), QString(), {});
        for (const int to : {table.horizontalScrollBar()->maximum(), 0}) {
            table.horizontalScrollBar()->setValue(to);
            QTRY_VERIFY(atRightEdge());
            SortIcon *icon = table.sortIcon(1);
            QVERIFY(icon);
            QVERIFY(!icon->isVisible() || icon->geometry().right() < cell->x());
            // When the table is narrow and scrolled to its start, the Name control may be hidden
            // or shown. At the far end, or where nothing scrolls, it has to be visible.
            if (!scrolls || to > 0)
                QVERIFY(icon->isVisible());
        }
    }

    // The line where the other columns pass under the pinned one is as faint
    // as the lines between the rows, in the dark theme too.
    void pinnedEdgeIsFaint_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pinnedEdgeIsFaint() {
        QFETCH(bool, dark);
        const AppTheme theme = dark ? DarkTheme().theme : LightTheme().theme;
        const QPalette before = QApplication::palette();
        QApplication::setPalette(theme.palette);
        // The palette belongs to the whole application. The guard puts the old one back however
        // the test ends, including the early return of a failed QVERIFY, so a dark palette does
        // not leak into later tests.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QList<TableColumn<Item>> withActions{
            {.header = "Name",
             .text = [](const Item &i) { return i.name + QStringLiteral(" and more words"); },
             .maxWidth = 0},
            {.header = "Actions", .maxWidth = 0, .widget = [](const Item &item, QWidget *parent) {
                 return new QPushButton(item.code, parent);
             }}};
        CustomDataTable table;
        table.resize(120, 300);
        table.setContent(withActions, items(2));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_VERIFY(table.horizontalScrollBar()->isVisible());
        table.horizontalScrollBar()->setValue(0);
        QWidget *cell = table.indexWidget(table.model()->index(0, 1));
        QVERIFY(cell);
        // The edge matters only while another column passes under the pinned one, that is, while
        // the column's natural position lies to the right of where its cell stands. The pixel is
        // therefore sampled after this holds.
        QTRY_VERIFY(table.columnViewportPosition(1) > cell->x());
        // Takes the leftmost pixel at half the cell's height, where the dividing line is, clear of
        // the lines between rows.
        const QColor edge = cell->grab().toImage().pixelColor(0, cell->height() / 2);
        const QColor ground = theme.colors.background;
        // The largest difference in a single colour channel. An edge of 225, 225, 230 on a ground
        // of 255, 255, 255 is 30 apart, which passes: above 0 the line can be seen, below 64 it
        // stays faint.
        const int apart =
            std::max({std::abs(edge.red() - ground.red()), std::abs(edge.green() - ground.green()),
                      std::abs(edge.blue() - ground.blue())});
        QVERIFY2(apart > 0 && apart < 64, qPrintable(edge.name()));
    }

    void rowHeight() {
        CustomDataTable table;
        table.setContent(columns(), items(3));
        QCOMPARE(table.rowHeight(0), CustomDataTable::defaultRowHeight);
        table.setRowHeight(70);
        QCOMPARE(table.rowHeight(2), 70);
        // An empty optional drops the explicit height and brings back the default. Reading row 2
        // and not only row 0 shows that the setting covers rows beyond the first.
        table.setRowHeight(std::nullopt);
        QCOMPARE(table.rowHeight(2), CustomDataTable::defaultRowHeight);
    }

    void sortControlsOnlyOnSortableColumns() {
        CustomDataTable table;
        table.setContent(columns(), items(3));
        table.setSort(QString(), QString(), {});
        QVERIFY(table.sortIcon(0));
        // Name has no sort key, so asking for its control yields null. Callers that use the result
        // have to check it or know that the column is sortable.
        QVERIFY(!table.sortIcon(1));
        QVERIFY(table.sortIcon(2));
    }

    void sortCycle_data() {
        // Each row gives the current order and the request expected after one click on the Code
        // control. The expected text is key, space and direction, so a request for no sort reads
        // "Code " with a trailing space.
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<QString>("asked");
        QTest::newRow("unsorted asks for descending") << ""
                                                      << ""
                                                      << "Code desc";
        QTest::newRow("sorted by another column") << "Price"
                                                  << "asc"
                                                  << "Code desc";
        QTest::newRow("descending asks for ascending") << "Code"
                                                       << "desc"
                                                       << "Code asc";
        QTest::newRow("DESC in upper case") << "Code"
                                            << "DESC"
                                            << "Code asc";
        QTest::newRow("ascending asks for no sort") << "Code"
                                                    << "asc"
                                                    << "Code ";
        QTest::newRow("switched off asks for descending") << "Code"
                                                          << ""
                                                          << "Code desc";
    }
    void sortCycle() {
        QFETCH(QString, orderBy);
        QFETCH(QString, orderType);
        QFETCH(QString, asked);
        CustomDataTable table;
        table.resize(600, 300);
        table.setContent(columns(), items(3));
        QString request;
        // The handler only records what was asked. The table is not given a new order in return,
        // so each row tests one step of the cycle from a known state.
        table.setSort(orderBy, orderType, [&](const QString &key, const QString &direction) {
            request = key + u' ' + direction;
        });
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        SortIcon *icon = table.sortIcon(0);
        QVERIFY(icon->isVisible());
        // The control sits inside its column's header section.
        const QRect section(table.horizontalHeader()->sectionViewportPosition(0), 0,
                            table.columnWidth(0), table.horizontalHeader()->height());
        // Tests the centre and not the whole rectangle, so the control may touch the border of its
        // section but not belong to a neighbour.
        QVERIFY(section.contains(icon->geometry().center()));
        QTest::mouseClick(icon, Qt::LeftButton);
        QCOMPARE(request, asked);
    }

    void rowTapReportsItsIndex() {
        CustomDataTable table;
        table.resize(600, 300);
        table.setContent(columns(), items(5));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The spy must exist before the click, since it records only signals sent after it was
        // made.
        QSignalSpy tapped(&table, &CustomDataTable::rowTapped);
        // visualRect answers in viewport coordinates, which is why the click is sent to the
        // viewport and not to the table. Row 3 rather than row 0 makes a wrong default index
        // visible.
        const QRect cell = table.visualRect(table.model()->index(3, 1));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.first().first().toInt(), 3);
    }

    void takesTheFocusWhenShown() {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QPushButton(QStringLiteral("x"), &window);
        layout->addWidget(other);
        // The button gets the focus first, so the table has to take it over and does not simply
        // receive it for want of another candidate.
        other->setFocus();
        // Created with the window as parent, which deletes it; a table on the stack would be
        // destroyed before the window it sits in.
        auto *table = new CustomDataTable(&window);
        layout->addWidget(table);
        table->setContent(columns(), items(3));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(table->hasFocus());
    }

    // A table shown among others (a card of a board) leaves the focus alone.
    void canLeaveTheFocusWhereItIs() {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QPushButton(QStringLiteral("x"), &window);
        layout->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus is settled on the button in an active window before the table exists.
        // Otherwise a failure to keep it could come from the window's activation and not from the
        // table.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        auto *table = new CustomDataTable(&window);
        table->setTakesFocusWhenShown(false);
        table->setContent(columns(), items(3));
        layout->addWidget(table);
        table->show();
        QTRY_VERIFY(table->isVisible());
        // Lets work queued by the show run first. A focus change that came a moment later would
        // otherwise escape this check.
        QCoreApplication::processEvents();
        QVERIFY(other->hasFocus());
    }

    void arrowKeysScroll_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("afterPress");
        QTest::addColumn<int>("afterRelease");
        // Vertical steps are 50 and horizontal ones 20, once for the press and once for the
        // release. From 20 an upward step of 50 stops at 0, and the release leaves it there.
        QTest::newRow("down") << int(Qt::Key_Down) << true << 0 << 50 << 100;
        QTest::newRow("up") << int(Qt::Key_Up) << true << 300 << 250 << 200;
        QTest::newRow("up at the top") << int(Qt::Key_Up) << true << 20 << 0 << 0;
        QTest::newRow("right") << int(Qt::Key_Right) << false << 0 << 20 << 40;
        QTest::newRow("left") << int(Qt::Key_Left) << false << 60 << 40 << 20;
    }
    // A press and its release each move the table.
    void arrowKeysScroll() {
        QFETCH(int, key);
        QFETCH(bool, vertical);
        QFETCH(int, start);
        QFETCH(int, afterPress);
        QFETCH(int, afterRelease);
        CustomDataTable table;
        table.resize(120, 300);
        // A copy of the sample columns whose limit is replaced, so that the columns are wider than
        // the table and the horizontal bar has a range to move in.
        QList<TableColumn<Item>> wide = columns();
        for (TableColumn<Item> &column : wide)
            column.maxWidth = 0;
        table.setContent(wide, items(200));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QScrollBar *bar = vertical ? table.verticalScrollBar() : table.horizontalScrollBar();
        // Precondition: the bar must reach past both positions. For "right" these are 0 and 40;
        // with a maximum of 40 or less the last step could be clamped and still look correct.
        QVERIFY(bar->maximum() > std::max(start, afterRelease));
        bar->setValue(start);
        QTest::keyPress(&table, Qt::Key(key));
        QTRY_COMPARE(bar->value(), afterPress);
        // Lets the first scroll animation end, with a little to spare, so the release starts from
        // a bar at rest.
        QTest::qWait(CustomDataTable::animationMs + 10);
        QTest::keyRelease(&table, Qt::Key(key));
        QTRY_COMPARE(bar->value(), afterRelease);
    }

    void otherKeysDoNotScroll() {
        CustomDataTable table;
        table.resize(200, 300);
        table.setContent(columns(), items(200));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTest::keyClick(&table, Qt::Key_A);
        // Nothing is expected to happen, so there is no value to wait for. Two animation lengths
        // give a wrongly started scroll the time to move the bar.
        QTest::qWait(CustomDataTable::animationMs * 2);
        QCOMPARE(table.verticalScrollBar()->value(), 0);
    }

    void cellWidgetsAreMadeForRowsInView() {
        CustomDataTable table;
        table.resize(400, 300);
        // Counts the widgets made, not those alive. The column's function keeps a reference to it,
        // so it is declared before the content is set.
        int made = 0;
        QList<TableColumn<Item>> withButton = columns();
        withButton.append(
            {.header = "Actions", .widget = [&made](const Item &item, QWidget *parent) {
                 ++made;
                 return new QPushButton(item.code, parent);
             }});
        table.setContent(withButton, items(1000));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const int firstScreen = made;
        QVERIFY(firstScreen > 0);
        // Of 1000 rows fewer than 20 may get a widget, which fails at once if the table makes them
        // for all rows up front.
        QVERIFY(firstScreen < 20);
        auto *button = table.indexWidget(table.model()->index(0, 3))->findChild<QPushButton *>();
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("C0"));
        // A widget cell shows no text of its own.
        QVERIFY(!table.model()->data(table.model()->index(0, 3)).isValid());

        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
        QVERIFY(made > firstScreen);
        // Jumping to the end may cost about one more screen of widgets. If the first screen took
        // 7, the total must stay below 16, so the rows jumped over cannot have been made on the
        // way.
        QVERIFY(made < 2 * firstScreen + 2);
        QVERIFY(table.indexWidget(table.model()->index(999, 3)));
        // Row 500 was passed but never in view, so it has no widget.
        QVERIFY(!table.indexWidget(table.model()->index(500, 3)));
    }

    // A name column keeps room for its letters a line, whatever the other
    // columns want, and breaks a longer name into lines: names of 20 letters
    // show whole in two. It takes the spare room alone.
    void namesStayReadable_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("coffee") << QStringLiteral("Café pasado en leche");
        QTest::newRow("capitals") << QStringLiteral("Empanada de verde XL");
        QTest::newRow("long word") << QStringLiteral("Aguapanela con queso");
    }
    void namesStayReadable() {
        QFETCH(QString, name);
        // Guards the data: the test is about names of 20 letters, and a new row of another length
        // should fail here and not in the geometry.
        QCOMPARE(name.size(), 20);
        const QString wide = QStringLiteral("$ 1,234,567.89");
        QList<TableColumn<Item>> many{{.header = "Name",
                                       .text = [](const Item &i) { return i.name; },
                                       .maxWidth = 60,
                                       .minLetters = 12,
                                       .wraps = true}};
        for (const QString header : {"A", "B", "C", "D", "E"})
            many.append(
                {.header = header, .text = [wide](const Item &) { return wide; }, .maxWidth = 0});
        CustomDataTable table;
        // The row has to hold two lines of text, and the wrapped height is compared with it below.
        table.setRowHeight(56);
        table.resize(400, 300);
        table.setContent(many, QList<Item>{{.code = "A", .name = name}});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QFontMetrics metrics = table.fontMetrics();
        // The text area of the column: its width without the 16 pixels of cell padding.
        const int cell = table.columnWidth(0) - 16;
        QVERIFY2(cell >= metrics.horizontalAdvance(QString(12, QLatin1Char('x'))),
                 qPrintable(QString::number(cell)));
        // Lays the name out as the cell would, in the cell's width and with 1000 pixels of height
        // so that nothing limits the number of lines. A word too long for the width shows up as a
        // needed width above the cell's.
        const QRect needed = metrics.boundingRect(QRect(0, 0, cell, 1000), Qt::TextWordWrap, name);
        QVERIFY2(needed.width() <= cell && needed.height() <= table.rowHeight(0),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(cell)
                                .arg(table.rowHeight(0))));
        // The other columns give way first, then the table scrolls.
        QVERIFY(table.horizontalScrollBar()->maximum() > 0);

        // On a wide table the spare room goes to the name.
        table.resize(1400, 300);
        // On 1400 pixels the name fits on one line with its padding, well above its limit of 60:
        // the limit does not stop it from taking spare room.
        QTRY_VERIFY(table.columnWidth(0) > metrics.horizontalAdvance(name) + 16);
        // The five amount columns show the same text, so they must remain equally wide; one that
        // received part of the spare room would stand out.
        for (int column = 1; column < many.size(); ++column)
            QCOMPARE(table.columnWidth(column), table.columnWidth(1));
    }

    // Columns that name the lines of a narrow form show, on a phone-wide window,
    // one record per row in two lines beside its actions, with buttons a finger
    // can hit, two abreast; the columns come back on a wider window.
    void narrowFormShowsARecordInTwoLines() {
        QList<TableColumn<Item>> listed{
            {.header = "Code",
             .text = [](const Item &i) { return i.code; },
             .sortKey = "Code",
             .narrowLine = 1},
            {.header = "Name", .text = [](const Item &i) { return i.name; }, .narrowLine = 1},
            {.header = "Price",
             .text = [](const Item &i) { return QString::number(i.price, 'f', 2); },
             .narrowLine = 2},
            {.header = "Hidden", .text = [](const Item &) { return QStringLiteral("x"); }},
            {.header = "Actions", .widget = [](const Item &, QWidget *parent) {
                 auto *row = new QWidget(parent);
                 auto *layout = new QHBoxLayout(row);
                 for (const QString name : {"one", "two", "three"}) {
                     auto *button = new QPushButton(row);
                     button->setObjectName(name);
                     button->setFixedSize(22, 22);
                     layout->addWidget(button);
                 }
                 return row;
             }}};
        CustomDataTable table;
        table.resize(400, 600);
        table.setContent(listed, items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // At 400 pixels the five described columns become two: one that holds the record's lines
        // and one for the actions. "Hidden" names no line and is left out.
        QVERIFY(table.showsNarrowForm());
        QCOMPARE(table.model()->columnCount(), 2);
        QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), i18n("Code"));
        QVERIFY(table.sortIcon(0));
        const QString dot = CustomDataTable::narrowSeparator;
        // Fields with the same narrowLine are joined by the separator, and a new line starts the
        // next number. Row 1 gives "C1", the separator and "Item number 1" on the first line, then
        // "1.50" on the second.
        QCOMPARE(table.model()->index(1, 0).data().toString(), "C1" + dot + "Item number 1\n1.50");
        QWidget *cell = table.indexWidget(table.model()->index(0, 1));
        QVERIFY(cell);
        const QList<QPushButton *> buttons = cell->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 3);
        // The column's function fixes the buttons at 22 by 22 pixels, so the table itself must
        // have enlarged them to its touch size.
        for (const QPushButton *button : buttons) {
            QVERIFY(button->width() >= CustomDataTable::touchTarget);
            QVERIFY(button->height() >= CustomDataTable::touchTarget);
        }
        // The same top for the first two and a lower one for the third shows the grid of two
        // abreast, although the column laid all three in one row.
        QCOMPARE(buttons.at(0)->y(), buttons.at(1)->y());
        QVERIFY(buttons.at(2)->y() > buttons.at(0)->y());
        QVERIFY(table.rowHeight(0) >= cell->sizeHint().height());
        QVERIFY(!table.horizontalScrollBar()->isVisible());
        QCOMPARE(table.horizontalHeader()->length(), table.viewport()->width());
        QSignalSpy taps(&table, &CustomDataTable::rowTapped);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(2, 0)).center());
        // value() on a missing entry gives a default instead of failing hard, so without a tap
        // this would read 0. Tapping row 2 keeps that apart from a real answer.
        QCOMPARE(taps.value(0).value(0).toInt(), 2);

        table.resize(900, 600);
        QTRY_VERIFY(!table.showsNarrowForm());
        QCOMPARE(table.model()->columnCount(), 5);
        // Leaving the narrow form must also undo the taller rows that the stacked buttons needed.
        QCOMPARE(table.rowHeight(0), CustomDataTable::defaultRowHeight);
        table.resize(400, 600);
        QTRY_VERIFY(table.showsNarrowForm());
    }

    // A table whose columns name no lines keeps its columns on any window.
    void withoutLinesNoNarrowForm() {
        // Narrower than the 400 pixels at which the test above gets the narrow form, so only the
        // lack of line numbers in the descriptions can explain the three columns.
        CustomDataTable table;
        table.resize(300, 300);
        table.setContent(columns(), items(3));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(!table.showsNarrowForm());
        QCOMPARE(table.model()->columnCount(), 3);
    }

    void newContentReplacesTheOld() {
        CustomDataTable table;
        table.setContent(columns(), items(10));
        // The order is set between the two contents and not repeated. The sort state has to
        // survive the second setContent, which is what the last check reads, while the rows must
        // not.
        table.setSort(QStringLiteral("Code"), QStringLiteral("asc"), {});
        table.setContent(columns(), items(2));
        QCOMPARE(table.model()->rowCount(), 2);
        QVERIFY(table.sortIcon(0));
        QCOMPARE(table.sortIcon(0)->kind(), SortIcon::Kind::Ascending);
    }
};

// Provides main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestCustomDataTable)
#include "tst_custom_data_table.moc"
