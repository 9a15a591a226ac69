/*
 * Another KitchenBoardView that leaves layout, cards and refresh to the base.
 */
#include "ui/kitchen/kitchen_main_view_mobile.h"

KitchenMainViewMobile::KitchenMainViewMobile(const KitchenStateModel &model,
                                             const KitchenBoardTimings &timings, QWidget *parent)
    : KitchenBoardView(model, timings, parent) {
}
