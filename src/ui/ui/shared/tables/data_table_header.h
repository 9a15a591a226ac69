#pragma once

#include <QColor>
#include <QHeaderView>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class SortIcon;

// The column header of CustomDataTable: bold titles, and a SortIcon at the end
// of every column that declares a sort key. A title too long for its column
// breaks into two lines before it is cut short.
class DataTableHeader : public QHeaderView {
    Q_OBJECT
public:
    // Called with the column's sort key and the next direction ("desc", "asc"
    // or "" for no sort).
    using SortHandler = std::function<void(const QString &key, const QString &direction)>;

    explicit DataTableHeader(QWidget *parent = nullptr);

    void setSortState(const QString &orderBy, const QString &orderType, SortHandler onSort);
    // The same for a list whose one sort shows on several columns at once: each
    // column of `sortedKeys` shows `orderType`.
    void setSortState(const QStringList &sortedKeys, const QString &orderType, SortHandler onSort);
    // The sort control of a column, or null when it does not sort.
    SortIcon *sortIcon(int logicalIndex) const;

    // The sort controls for the model's columns; those that would show the
    // same are kept.
    void rebuildSortIcons();
    // Moves the sort controls onto their sections.
    void placeSortIcons();
    // The width a column's title and sort control need.
    int titleWidth(int logicalIndex) const { return sectionSizeFromContents(logicalIndex).width(); }
    // The least width of a column's title: a few letters, an ellipsis and the
    // sort control.
    int compactTitleWidth(int logicalIndex) const;
    // The width of a column's title broken into two lines at the blank that
    // leaves the longer line shortest ("Unit / price"): what a column keeps
    // before its title is cut short. The one-line width for a single word.
    int wrappedTitleWidth(int logicalIndex) const;
    // Two lines high while a column is too narrow for its title on one line.
    QSize sizeHint() const override;

    // The section that stands at `left` (in the header's own coordinates) over
    // the others, with a line on its left edge while they pass under it; -1
    // for none.
    void setPinnedSection(int logicalIndex);
    void placePinnedSection(int left, bool edge);

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    // A title cut short shows whole in a tooltip.
    bool viewportEvent(QEvent *event) override;

private:
    QString sortKey(int logicalIndex) const;
    QString title(int logicalIndex) const;
    // The title's own width on one line, without the room around it.
    int textWidth(const QString &text) const;
    // The width of the title and of what surrounds it (padding, sort control).
    int roomAround(int logicalIndex) const;
    // The left edge of a section in the header's coordinates, pinned or not.
    int sectionLeft(int logicalIndex) const;

    QString _orderBy;
    QString _orderType;
    SortHandler _onSort;
    QStringList _sortedKeys;
    QList<QPointer<SortIcon>> _icons; // by logical index; null where a column does not sort
    QStringList _iconKeys;            // the sort key each was made for
    QColor _iconColor;                // the colour they were drawn in
    int _pinned = -1;
    int _pinnedLeft = 0; // set with the pinned section
    bool _pinnedEdge = false;
};
