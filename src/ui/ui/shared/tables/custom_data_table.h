#pragma once

#include "ui/shared/tables/data_table_header.h"
#include "ui/shared/tables/data_table_model.h"
#include "ui/shared/tables/table_column.h"

#include <QSet>
#include <QTableView>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

class QPropertyAnimation;
class QScrollBar;
class SortIcon;

// The table of every list: columns declared as data (TableColumn), rows of any
// record type, a scroll bar only where the rows or columns do not fit, no selection, and
// scrolling by the arrow keys (50 logical pixels up or down, 20 left or right,
// each as a short animation). It takes the keyboard focus when shown, unless
// the user is typing in a text field or setTakesFocusWhenShown(false) was
// called (a table among many, which must not pull the focus from where the user
// left it). Taps on a row are reported with its
// index; sorting is reported through the header's controls.
//
// The columns fill the table's width. Each is as wide as its header and its
// limit (maxWidth), so the widths do not depend on the rows shown and stay put
// from one page of a list to the next (a sort control never moves under the
// mouse); widget and unlimited columns take their content's width. Only when
// that does not fit do limited columns shrink to their content, then their
// texts further, to about a dozen letters (ending in an ellipsis), then headers
// wider than their column's content (broken into two lines first, then cut
// short: ending in an ellipsis, the whole title in a tooltip), then the limited
// texts down to their header's width, then down to
// their shortened title whatever their content, then short texts' titles
// further, down to what the texts show, and only when even that does not fit
// does the horizontal scroll bar appear. A last column of widgets (a
// row's actions) then stays in view at the right edge, and the other columns
// scroll under it, sort controls included. A column may keep its header
// whole (wholeHeader).
//
// A text column with a readable minimum (minLetters, a name) never gives way
// below it: the horizontal scroll bar comes first. Such columns take the spare
// room, the others keeping their widths.
//
// A list whose columns name the lines of a narrow form (narrowLine) shows, on a
// phone-wide window (ScreenUtilities::isMobile), each record as one cell of its
// lines (up to narrowLines), the first in bold, with its actions (the last column of widgets)
// beside it, their buttons at least touchTarget pixels square and two abreast
// (a row as tall as its fullest actions cell). The header then
// names the first line's first column, with its sort control. The table
// changes form by itself as its window crosses that width.
class CustomDataTable : public QTableView {
    Q_OBJECT
public:
    static constexpr int verticalStep = 50;
    static constexpr int horizontalStep = 20;
    static constexpr int animationMs = 30;
    static constexpr int defaultRowHeight = 48;
    static constexpr int touchTarget = 44; // TouchTargets::minimum
    static constexpr int touchGap = 4;
    // What separates the texts that share a line of the narrow form.
    static inline const QString narrowSeparator = QStringLiteral(" \u00b7 ");
    // The most lines a record of the narrow form has.
    static constexpr int narrowLines = 4;

    explicit CustomDataTable(QWidget *parent = nullptr);

    // The width at which every column shows at its header and limit (nothing
    // squeezed, no sideways scrolling), with the frame and a vertical scroll bar.
    int unsqueezedWidth() const;

    // Names the tables of `page` that have no name of their own after the
    // page (its title), which is what a screen reader says of them.
    static void nameUnnamed(QWidget *page, const QString &name);

    template <typename Row>
    void setContent(const QList<TableColumn<Row>> &columns, QList<Row> rows) {
        const auto shared = std::make_shared<QList<Row>>(std::move(rows));
        QList<DataColumn> erased;
        erased.reserve(columns.size());
        for (const TableColumn<Row> &column : columns)
            erased.append(DataColumn::from(column, std::shared_ptr<const QList<Row>>(shared)));
        _rows = shared;
        _rowType = &typeid(Row);
        setColumns(int(shared->size()), std::move(erased));
    }

    // The rows of the last setContent(), which must have been given rows of type Row.
    template <typename Row> const QList<Row> &rows() const {
        static const QList<Row> none;
        if (!_rows)
            return none;
        Q_ASSERT(*_rowType == typeid(Row));
        return *std::static_pointer_cast<const QList<Row>>(_rows);
    }

    // Puts each change's record in place of the row at its index, keeping the
    // columns of the last setContent(): only those rows are drawn and their cell
    // widgets made again, and the columns are measured again only when a changed
    // cell's width differs from what it was.
    template <typename Row> void updateRows(const QList<std::pair<int, Row>> &changes) {
        if (!_rows || changes.isEmpty())
            return;
        Q_ASSERT(*_rowType == typeid(Row));
        QList<int> indexes;
        indexes.reserve(changes.size());
        for (const auto &change : changes)
            indexes.append(change.first);
        const QList<int> before = textWidthsOf(indexes);
        QList<Row> &rows = *std::static_pointer_cast<QList<Row>>(_rows);
        for (const auto &[index, row] : changes)
            rows[index] = row;
        refreshRows(indexes, before);
    }

    // The largest height of a data row; none gives the default height.
    void setRowHeight(std::optional<int> height);

    void setTakesFocusWhenShown(bool takes) { _takesFocusWhenShown = takes; }

    // Whether the rows show in the narrow form of two lines (see above).
    bool showsNarrowForm() const { return _narrow; }

    // A picker's table: Up and Down move a highlighted current row instead of
    // scrolling, and Enter taps it. A new content starts with none.
    void setPicksRows(bool picks);
    bool picksRows() const { return _picksRows; }
    // The highlighted row, or -1.
    int currentRow() const;
    // Moves the highlighted row by `step` rows, within the rows; the first Down
    // (or Up) highlights the first (or last) row. False when there are no rows.
    bool moveCurrentRow(int step);
    // Taps the highlighted row; false when there is none.
    bool tapCurrentRow();

    // The list's current sort and what a header's sort control asks for.
    void setSort(const QString &orderBy, const QString &orderType,
                 DataTableHeader::SortHandler onSort);
    // One sort shown on every column of `sortedKeys` (see DataTableHeader).
    void setSort(const QStringList &sortedKeys, const QString &orderType,
                 DataTableHeader::SortHandler onSort);
    SortIcon *sortIcon(int column) const;

    DataTableModel *dataModel() const { return _model; }
    // Whether the last column stands at the right edge over the others, which
    // scroll under it (see above).
    bool pinsLastColumn() const;
    // Off for a table whose last column of widgets is data rather than a row's
    // actions: it then scrolls with the others.
    void setPinsLastColumn(bool pins);

Q_SIGNALS:
    void rowTapped(int row);
    void rowLongPressed(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateEditorGeometries() override;
    void updateGeometries() override;

private:
    void setColumns(int rowCount, QList<DataColumn> columns);
    // The width each text cell of `rows` asks for, row by row.
    QList<int> textWidthsOf(const QList<int> &rows) const;
    // Draws `rows` again and makes their cell widgets again; `before` are their
    // text widths before the change.
    void refreshRows(const QList<int> &rows, const QList<int> &before);
    // Shows the declared columns in the form the window calls for.
    void showForm();
    bool wantsNarrowForm() const;
    // The record's two lines, then its actions.
    static QList<DataColumn> narrowColumns(const QList<DataColumn> &declared);
    int narrowRowHeight() const;
    // The buttons of an actions cell made for the narrow form.
    static QWidget *touchActions(QWidget *made, QWidget *parent);
    // Scrolls for an arrow key; false for any other key.
    bool _handleKeyEvent(const QKeyEvent *event);
    void animateScroll(QScrollBar *bar, QPropertyAnimation *animation, int delta);
    // The two widths of each column (see above) for the content now shown;
    // the texts' own widths, where fitting needs them (measureContent).
    void measureColumns();
    void measureContent();
    // The rows whose texts size the columns, chosen when the content is set.
    QList<int> rowsToMeasure() const;
    // The widest text of `column` among those rows.
    int textContentWidth(int column) const;
    // Sets the widths for the table's width now.
    void fitColumns();
    // The width a column of widgets wishes and the least its widgets take.
    struct WidgetWidths {
        int wish = 0;
        int least = 0;
    };
    WidgetWidths widgetColumnWidths(const DataColumn &column) const;
    // What one cell's widget (without its frame) adds to those widths.
    static WidgetWidths widgetWidthsOf(const QWidget *widget);
    // Cell widgets are made only for rows that come into view.
    void createVisibleCellWidgets();
    void chainCellControls();
    QWidget *cellWidget(const DataColumn &column, int row, bool pinned);
    // Puts the column's widget of `row` in `frame` (a cellWidget()), in place
    // of the one it held.
    void fillCell(QWidget *frame, const DataColumn &column, int row);
    // Keeps the last column's cells and header at the right edge.
    void placePinnedColumn();

    DataTableModel *_model;
    DataTableHeader *_header;
    QPropertyAnimation *_verticalAnimation;
    QPropertyAnimation *_horizontalAnimation;
    QAbstractItemDelegate *_recordLines;
    QSet<int> _rowsWithWidgets;
    QList<DataColumn> _declared;
    // The rows the columns read (a QList of the type setContent() was given).
    std::shared_ptr<void> _rows;
    const std::type_info *_rowType = nullptr;
    int _rowCount = 0;
    int _rowHeight = defaultRowHeight;
    bool _narrow = false;
    int _fittedRoom = -1; // the viewport's width the columns were fitted to
    // What measureColumns() found of a column.
    struct ColumnMeasure {
        int header = 0;
        int letters = 0; // a readable minimum
        int limit = 0;
        bool widget = false;
        WidgetWidths widgetWidths;
        std::optional<int> content; // the widest cell, once measured
        int capped() const { return limit > 0 ? std::min(limit, *content) : *content; }
    };
    QList<ColumnMeasure> _measures;
    QList<int> _measuredRows;
    bool _contentMeasured = false;
    QList<int> _stableWidths;  // header and limit
    QList<int> _contentWidths; // header and content, at most the limit
    QList<bool> _stretches;    // text columns take the spare room
    QList<bool> _keepsLetters; // a column with a readable minimum
    // The widths the columns keep at each stage of giving way, in order.
    static constexpr int stages = 7;
    std::array<QList<int>, stages> _floors;
    bool _hasWidgetColumns = false;
    bool _pinsLastColumn = true;
    bool _takesFocusWhenShown = true;
    bool _picksRows = false;
};
