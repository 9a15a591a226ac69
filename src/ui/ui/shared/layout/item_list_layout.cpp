/*
 * Stores the layout items and answers Qt's questions about them, leaving the geometry to the
 * derived class. Items belong to the list until takeAt() hands one over to the caller.
 */
#include "ui/shared/layout/item_list_layout.h"

ItemListLayout::~ItemListLayout() {
    // takeAt() returns null on an empty list, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ItemListLayout::addItem(QLayoutItem *item) {
    _items.append(item);
}

int ItemListLayout::count() const {
    return int(_items.size());
}

QLayoutItem *ItemListLayout::itemAt(int index) const {
    // value() gives null for an index out of range, as QLayout expects of itemAt().
    return _items.value(index);
}

QLayoutItem *ItemListLayout::takeAt(int index) {
    if (index < 0 || index >= _items.size())
        return nullptr;
    return _items.takeAt(index);
}

QSize ItemListLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem *item : shownItems())
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QList<QLayoutItem *> ItemListLayout::shownItems() const {
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : _items) {
        if (!item->isEmpty())
            shown.append(item);
    }
    return shown;
}
