#pragma once

#include <QHeaderView>
#include <QList>
#include <QPointer>

#include <functional>

class SortIcon;

// The column header of CustomDataTable: bold titles, and a SortIcon at the end
// of every column that declares a sort key.
class DataTableHeader : public QHeaderView {
    Q_OBJECT
public:
    // Called with the column's sort key and the next direction ("desc", "asc"
    // or "" for no sort).
    using SortHandler = std::function<void(const QString &key, const QString &direction)>;

    explicit DataTableHeader(QWidget *parent = nullptr);

    void setSortState(const QString &orderBy, const QString &orderType, SortHandler onSort);
    // The sort control of a column, or null when it does not sort.
    SortIcon *sortIcon(int logicalIndex) const;

    // Rebuilds the sort controls for the model's columns.
    void rebuildSortIcons();
    // Moves the sort controls onto their sections.
    void placeSortIcons();
    // The width a column's title and sort control need.
    int titleWidth(int logicalIndex) const { return sectionSizeFromContents(logicalIndex).width(); }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QString sortKey(int logicalIndex) const;

    QString _orderBy;
    QString _orderType;
    SortHandler _onSort;
    QList<QPointer<SortIcon>> _icons; // by logical index; null where a column does not sort
};
