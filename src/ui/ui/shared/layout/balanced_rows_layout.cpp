/*
 * Spreads the shown items over rows of nearly equal count and stretches each row to the full
 * width. rowsAt() picks the number of rows by trying out split(), and both heightForWidth() and
 * setGeometry() rely on it, so the height asked for matches the rows laid out. Nothing is cached:
 * the size hints are read again on each call.
 */
#include "ui/shared/layout/balanced_rows_layout.h"

#include <QWidget>

#include <algorithm>

BalancedRowsLayout::BalancedRowsLayout(QWidget *parent)
    : ItemListLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

Qt::Orientations BalancedRowsLayout::expandingDirections() const {
    return Qt::Horizontal;
}

bool BalancedRowsLayout::hasHeightForWidth() const {
    return true;
}

QList<QList<QLayoutItem *>> BalancedRowsLayout::split(int rows) const {
    const QList<QLayoutItem *> shown = shownItems();
    QList<QList<QLayoutItem *>> split;
    // 11 items in 3 rows give 3 each with 2 left over, so the rows hold 4, 4 and 3. The number of
    // rows must be at least 1, as it divides here.
    const int each = int(shown.size()) / rows;
    const int longer = int(shown.size()) % rows; // the first rows take one more
    qsizetype next = 0;
    for (int row = 0; row < rows; ++row) {
        const int size = each + (row < longer ? 1 : 0);
        split.append(shown.mid(next, size));
        next += size;
    }
    return split;
}

int BalancedRowsLayout::rowsAt(int width) const {
    const int available = width - contentsMargins().left() - contentsMargins().right();
    const int items = int(shownItems().size());
    // Tries the fewest rows first. Five items of 100 pixels without spacing need 500 in one row,
    // 300 in two and 200 in three, so a width of 250 gives three rows.
    for (int rows = 1; rows < items; ++rows) {
        bool fits = true;
        for (const QList<QLayoutItem *> &row : split(rows)) {
            int wanted = spacing() * int(row.size() - 1);
            for (const QLayoutItem *item : row)
                wanted += item->sizeHint().width();
            fits = fits && wanted <= available;
        }
        if (fits)
            return rows;
    }
    // When nothing smaller fits, each item has its own row, even if it is wider than the room. An
    // empty layout counts as one row.
    return std::max(items, 1);
}

int BalancedRowsLayout::rowHeight() const {
    // The tallest item sets the height for all rows.
    int height = 0;
    for (const QLayoutItem *item : shownItems())
        height = std::max(height, item->sizeHint().height());
    return height;
}

int BalancedRowsLayout::heightForWidth(int width) const {
    if (shownItems().isEmpty())
        return 0;
    const int rows = rowsAt(width);
    const QMargins margins = contentsMargins();
    return rows * rowHeight() + (rows - 1) * spacing() + margins.top() + margins.bottom();
}

QSize BalancedRowsLayout::sizeHint() const {
    // One row, as on a wide window.
    int width = 0;
    for (const QLayoutItem *item : shownItems())
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(),
            rowHeight() + margins.top() + margins.bottom()};
}

void BalancedRowsLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    if (shownItems().isEmpty())
        return;
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const int height = rowHeight();
    int y = inner.y();
    // rowsAt() takes the margins off itself, so it gets the full width, not the inner one.
    for (const QList<QLayoutItem *> &row : split(rowsAt(rect.width()))) {
        int wanted = 0;
        for (const QLayoutItem *item : row)
            wanted += item->sizeHint().width();
        const int room = inner.width() - spacing() * int(row.size() - 1);
        // The row's spare room is shared out evenly; the last item takes what
        // rounding leaves, so the row ends flush.
        const int share = std::max(0, room - wanted) / int(row.size());
        int x = inner.x();
        for (qsizetype i = 0; i < row.size(); ++i) {
            // QRect::right() is the last pixel inside the rectangle, hence the + 1.
            const int width =
                i + 1 == row.size() ? inner.right() + 1 - x : row.at(i)->sizeHint().width() + share;
            row.at(i)->setGeometry(QRect(x, y, width, height));
            x += width + spacing();
        }
        y += height + spacing();
    }
}
