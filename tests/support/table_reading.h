#pragma once

#include "ui/shared/tables/custom_data_table.h"

#include <QStringList>
#include <QTest>
#include <QToolButton>

// What a user reads of a list page's table, and a tap on one of its rows.
namespace TableReading {

inline QStringList headers(const CustomDataTable *table) {
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return texts;
}

// The texts of `column`, row by row.
inline QStringList column(const CustomDataTable *table, int column) {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

// The action buttons of `row`, in the table's last column, by object name.
inline QList<QToolButton *> actions(const CustomDataTable *table, int row) {
    const int column = table->model()->columnCount() - 1;
    QWidget *cell = table->indexWidget(table->model()->index(row, column));
    return cell ? cell->findChildren<QToolButton *>() : QList<QToolButton *>();
}

inline QStringList actionNames(const CustomDataTable *table, int row) {
    QStringList names;
    for (const QToolButton *button : actions(table, row))
        names << button->objectName();
    return names;
}

// The action button `name` of `row`, or null.
inline QToolButton *action(const CustomDataTable *table, int row, const QString &name) {
    for (QToolButton *button : actions(table, row)) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

inline void tapRow(CustomDataTable *table, int row, int column = 0) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, column)).center());
}

} // namespace TableReading
