#pragma once

#include "ui/kitchen/kitchen_board_view.h"

// The kitchen board on a window wider than a phone held upright.
class KitchenMainView : public KitchenBoardView {
    Q_OBJECT
public:
    using KitchenBoardView::KitchenBoardView;
};
