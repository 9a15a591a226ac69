/*
 * A KitchenBoardView whose own constructor adds nothing to the base's board.
 */
#include "ui/kitchen/kitchen_main_view.h"

KitchenMainView::KitchenMainView(const KitchenStateModel &model, const KitchenBoardTimings &timings,
                                 QWidget *parent)
    : KitchenBoardView(model, timings, parent) {
}
