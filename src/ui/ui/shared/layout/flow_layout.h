#pragma once

#include "ui/shared/layout/item_list_layout.h"

// Lays its items out left to right and starts a new line where the next one
// would pass the right edge (chips on a narrow window): as tall as its lines,
// as narrow as its widest item.
class FlowLayout : public ItemListLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 6);

    int spacing() const override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (or only measures); the height used.
    int arrange(const QRect &rect, bool place) const;

    int _spacing;
};
