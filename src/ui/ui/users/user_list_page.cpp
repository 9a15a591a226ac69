/*
 * Each call to `showRows` builds a new area with header and user rows and hands it to the grid,
 * which also shows the loading state.
 */
#include "ui/users/user_list_page.h"
#include "ui/shared/layout/centred_column.h"

#include <QGridLayout>

UserListPage::UserListPage(const QString &columnKey, QWidget *parent)
    : QWidget(parent)
    , _columnKey(columnKey)
    , _grid(this) {
    showRows({});
}

bool UserListPage::isLoading() const {
    return _grid.isLoading();
}

QStringList UserListPage::names() const {
    return _names;
}

QWidget *UserListPage::control(int index) const {
    return _controls.value(index);
}

void UserListPage::showLoading() {
    _grid.showLoading();
}

void UserListPage::showRows(const QList<Row> &rows) {
    auto *area = new QWidget;
    auto *column = new QWidget(area);
    centreColumn(area, column, maxWidth);
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(GridList::headerLabel(QStringLiteral("User"), column), 0, 0);
    grid->addWidget(GridList::headerLabel(_columnKey, column), 0, 1);
    grid->addWidget(GridList::divider(column), 1, 0, 1, 2);
    // Refilled along with the rows, so an index means the same user in both lists and on screen.
    _controls.clear();
    _names.clear();
    int line = 2;
    for (const Row &row : rows) {
        grid->addWidget(GridList::nameLabel(row.name, column), line, 0);
        row.control->setParent(column);
        grid->addWidget(row.control, line, 1, Qt::AlignCenter);
        grid->addWidget(GridList::divider(column), line + 1, 0, 1, 2);
        _controls << row.control;
        _names << row.name;
        line += 2;
    }
    // The line after the last divider takes the spare height, keeping the rows at the top.
    grid->setRowStretch(line, 1);
    _grid.show(area);
}
