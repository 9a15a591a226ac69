#pragma once

#include "ui/shared/tables/table_column.h"

#include <QAbstractTableModel>

// The model behind CustomDataTable: a row count and columns that read a row by
// its index. It computes nothing ahead, so a long list costs only the rows on
// screen.
class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { SortKeyRole = Qt::UserRole + 1 };

    explicit DataTableModel(QObject *parent = nullptr);

    void setContent(int rowCount, QList<DataColumn> columns);
    // Every cell of `row` reads its record again.
    void rowChanged(int row);
    const QList<DataColumn> &columns() const { return _columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int _rowCount = 0;
    QList<DataColumn> _columns;
};
