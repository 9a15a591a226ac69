/*
 * Keeps a scroll area as tall as its row, adding the scroll bar's height when the row is wider
 * than the viewport. fit() runs at construction, on each resize and when the row asks for a new
 * layout.
 */
#include "ui/shared/tables/scroll_strip.h"

#include <QEvent>
#include <QScrollBar>

ScrollStrip::ScrollStrip(QWidget *row, QWidget *parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(row);
    row->installEventFilter(this);
    fit();
}

QSize ScrollStrip::minimumSizeHint() const {
    // Width 0 lets a layout make the strip narrower than its row, which then scrolls.
    return {0, height()};
}

void ScrollStrip::fit() {
    const QSize row = widget()->sizeHint();
    const bool scrolls = row.width() > viewport()->width();
    setFixedHeight(row.height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
}

void ScrollStrip::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    fit();
}

bool ScrollStrip::eventFilter(QObject *watched, QEvent *event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fit();
    return QScrollArea::eventFilter(watched, event);
}
