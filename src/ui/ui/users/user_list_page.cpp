#include "ui/users/user_list_page.h"

#include "platform/localization/localization.h"
#include "ui/shared/feedback/loading_widget.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>

namespace {
QLabel *headerLabel(const QString &key, QWidget *parent) {
    auto *label = new QLabel(i18n(key), parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: palette(mid);"));
    return line;
}
} // namespace

UserListPage::UserListPage(const QString &columnKey, QWidget *parent)
    : QWidget(parent)
    , _columnKey(columnKey)
    , _stack(new QStackedLayout(this))
    , _loading(new LoadingWidget(this))
    , _scroll(new QScrollArea(this)) {
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _stack->addWidget(_scroll);
    _stack->addWidget(_loading);
    showRows({});
}

bool UserListPage::isLoading() const {
    return _stack->currentWidget() == _loading;
}

QStringList UserListPage::names() const {
    return _names;
}

QWidget *UserListPage::control(int index) const {
    return _controls.value(index);
}

void UserListPage::showLoading() {
    _stack->setCurrentWidget(_loading);
}

void UserListPage::showRows(const QList<Row> &rows) {
    auto *area = new QWidget;
    auto *outer = new QHBoxLayout(area);
    auto *column = new QWidget(area);
    column->setMaximumWidth(maxWidth);
    outer->addStretch(1);
    outer->addWidget(column, 100);
    outer->addStretch(1);
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(headerLabel(QStringLiteral("User"), column), 0, 0);
    grid->addWidget(headerLabel(_columnKey, column), 0, 1);
    grid->addWidget(divider(column), 1, 0, 1, 2);
    _controls.clear();
    _names.clear();
    int line = 2;
    for (const Row &row : rows) {
        // A user's name is the user's own text: never markup.
        auto *name = new QLabel(row.name, column);
        name->setTextFormat(Qt::PlainText);
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        grid->addWidget(name, line, 0);
        row.control->setParent(column);
        grid->addWidget(row.control, line, 1, Qt::AlignCenter);
        grid->addWidget(divider(column), line + 1, 0, 1, 2);
        _controls << row.control;
        _names << row.name;
        line += 2;
    }
    grid->setRowStretch(line, 1);
    QWidget *old = _scroll->takeWidget();
    _scroll->setWidget(area);
    if (old)
        old->deleteLater();
    _stack->setCurrentWidget(_scroll);
}
