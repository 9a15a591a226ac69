#pragma once

#include <QLayout>
#include <QList>

// The list of items that a layout arranging them by hand keeps: added in
// order, owned and deleted with it. A layout derives from it and places them.
class ItemListLayout : public QLayout {
public:
    using QLayout::QLayout;
    ~ItemListLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    // As wide as the widest item and as tall as the tallest: one item a line
    // at the least.
    QSize minimumSize() const override;

protected:
    const QList<QLayoutItem *> &items() const { return _items; }
    // The items that take room (not hidden).
    QList<QLayoutItem *> shownItems() const;

private:
    QList<QLayoutItem *> _items;
};
