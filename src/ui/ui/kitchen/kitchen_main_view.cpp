/*
 * Passes its arguments on to KitchenBoardView unchanged; this board differs from the shared one by
 * type alone.
 */
#include "ui/kitchen/kitchen_main_view.h"

KitchenMainView::KitchenMainView(KitchenBloc &bloc, DatabaseService &vault,
                                 const KitchenStateModel &model, const QList<HeldDelivery> &held,
                                 const KitchenBoardTimings &timings, QWidget *parent)
    : KitchenBoardView(bloc, vault, model, held, timings, parent) {
}
