#pragma once

#include "ui/kitchen/kitchen_board_view.h"

// The kitchen board on a phone-wide window held upright: the same board, its
// cards narrowed to the window.
class KitchenMainViewMobile : public KitchenBoardView {
    Q_OBJECT
public:
    using KitchenBoardView::KitchenBoardView;
};
