/*
 * Keeps a scroll area and a loading indicator as the two pages of a stacked layout and switches
 * between them. The current page is the only record of the state, so isLoading() asks the stack.
 * The static helpers make cells for the grid that a caller builds and hands to show().
 */
#include "ui/shared/layout/grid_list.h"

#include "platform/localization/i18n.h"
#include "ui/shared/feedback/loading_widget.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>

GridList::GridList(QWidget *page)
    : _stack(new QStackedLayout(page))
    , _loading(new LoadingWidget(page))
    , _scroll(new QScrollArea(page)) {
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // A stacked layout shows the first widget it gets, so the scroll area is current until
    // showLoading().
    _stack->addWidget(_scroll);
    _stack->addWidget(_loading);
}

bool GridList::isLoading() const {
    return _stack->currentWidget() == _loading;
}

void GridList::showLoading() {
    _stack->setCurrentWidget(_loading);
}

void GridList::show(QWidget *grid) {
    // Taken out first because setWidget() would delete the old grid at once; deleteLater() keeps
    // it alive until control is back in the event loop, in case one of its own signals led here.
    QWidget *old = _scroll->takeWidget();
    _scroll->setWidget(grid);
    if (old)
        old->deleteLater();
    _stack->setCurrentWidget(_scroll);
}

QLabel *GridList::headerLabel(const QString &key, QWidget *parent) {
    auto *label = new QLabel(i18n(key), parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame *GridList::divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: palette(mid);"));
    return line;
}

QLabel *GridList::nameLabel(const QString &name, QWidget *parent) {
    auto *label = new QLabel(name, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
