/*
 * Measuring and placing go through one pass, arrange(): heightForWidth() runs it without touching
 * the items, and setGeometry() runs it again to move them, so the height reported for a width is
 * that of the lines laid out in it. Items come from the base class's list in the order they were
 * added, and hidden ones take neither room nor spacing.
 */
#include "ui/shared/layout/flow_layout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent, int spacing)
    : ItemListLayout(parent)
    , _spacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

int FlowLayout::spacing() const {
    return _spacing;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const {
    // One line, as on a wide window.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        // Spacing goes only between items: widths 50 and 30 with spacing 6 give 86.
        width += (width > 0 ? _spacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const {
    const QRect inner = rect.marginsRemoved(contentsMargins());
    int x = inner.x();
    int y = inner.y();
    int lineHeight = 0;
    for (QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        // An item wider than the line gets the line's width, and the height
        // it then needs (a wrapping text takes two lines).
        const QSize wanted = item->sizeHint();
        // The item's minimum outweighs the line's width: wanted 200 in a line of 80 with a minimum
        // of 120 gives 120, which passes the right edge.
        const int width =
            std::min(wanted.width(), std::max(inner.width(), item->minimumSize().width()));
        const QSize size(width, width < wanted.width() && item->hasHeightForWidth()
                                    ? item->heightForWidth(width)
                                    : wanted.height());
        if (x > inner.x() && x + size.width() > inner.right() + 1) {
            x = inner.x();
            y += lineHeight + _spacing;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + _spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // The top margin is already in y, so only the bottom one is added.
    return y + lineHeight - rect.y() + margins.bottom();
}
