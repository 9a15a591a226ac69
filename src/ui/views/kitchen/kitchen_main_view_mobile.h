#pragma once

#include "ui/views/kitchen/kitchen_board_view.h"

// The kitchen board on a phone-wide window held upright: the same board, whose
// cards, wider than the window, scroll sideways as well.
class KitchenMainViewMobile : public KitchenBoardView {
    Q_OBJECT
public:
    KitchenMainViewMobile(const KitchenStateModel &model, const KitchenBoardTimings &timings,
                          QWidget *parent = nullptr);
};
