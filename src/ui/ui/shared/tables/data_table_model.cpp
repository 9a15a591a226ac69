/*
 * Serves a table's cells and headers by calling the functions stored in its columns whenever a
 * view asks, keeping no cell values itself. Content is replaced as a whole through a model reset,
 * while a change to one row is announced for the views to ask again.
 */
#include "ui/shared/tables/data_table_model.h"

#include "platform/localization/i18n.h"

#include <QColor>
#include <QFont>

DataTableModel::DataTableModel(QObject *parent)
    : QAbstractTableModel(parent) {
}

void DataTableModel::setContent(int rowCount, QList<DataColumn> columns) {
    // Count and columns must change between the begin and end calls, so that views drop their old
    // indexes and never see one without the other.
    beginResetModel();
    _rowCount = rowCount;
    _columns = std::move(columns);
    endResetModel();
}

void DataTableModel::rowChanged(int row) {
    // Without columns the last index below would have column -1, so there is nothing to announce.
    if (row < 0 || row >= _rowCount || _columns.isEmpty())
        return;
    Q_EMIT dataChanged(index(row, 0), index(row, int(_columns.size()) - 1));
}

int DataTableModel::rowCount(const QModelIndex &parent) const {
    // A flat table: cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : _rowCount;
}

int DataTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(_columns.size());
}

QVariant DataTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= _rowCount || index.column() >= _columns.size())
        return {};
    const DataColumn &column = _columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A cell with a widget shows only the widget.
        return column.text && !column.widget ? column.text(index.row()) : QVariant();
    case Qt::ToolTipRole:
        return column.tooltip ? column.tooltip(index.row()) : QVariant();
    case Qt::ForegroundRole: {
        // An invalid colour keeps the table's text colour.
        const QColor color = column.color ? column.color(index.row()) : QColor();
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    default:
        return {};
    }
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= _columns.size())
        return {};
    const DataColumn &column = _columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.translateHeader ? i18n(column.header) : column.header;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    case SortKeyRole:
        // Read by DataTableHeader, which gives a sort control to columns whose key is not empty.
        return column.sortKey;
    default:
        return {};
    }
}
