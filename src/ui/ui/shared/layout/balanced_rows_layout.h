#pragma once

#include "ui/shared/layout/item_list_layout.h"

// Lays its items out in as few rows as let each item keep its preferred width,
// with the items shared out evenly between the rows (13 in two rows: 7 and 6)
// and each row filling the whole width, its spare room shared out evenly (the
// settings tabs: every one in view, none scrolled away). As tall as its rows.
class BalancedRowsLayout : public ItemListLayout {
public:
    explicit BalancedRowsLayout(QWidget *parent = nullptr);

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    // How many rows the items take at `width`.
    int rowsAt(int width) const;

private:
    // The items of each row when they are shared out between `rows` rows.
    QList<QList<QLayoutItem *>> split(int rows) const;
    int rowHeight() const;
};
