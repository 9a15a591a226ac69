/*
 * Makes the viewing state as a copy of the editing state, clearing the document and the client
 * search only after the copy; empty() takes the same path.
 */
#include "records/orders/view_order_state_model.h"

ViewOrderStateModel ViewOrderStateModel::empty() {
    return fromEdit(EditOrderStateModel::empty());
}

ViewOrderStateModel ViewOrderStateModel::fromEdit(const EditOrderStateModel &order) {
    ViewOrderStateModel view{order};
    view.pdfFile.reset();
    view.fileName.reset();
    view.searchClientRuc.reset();
    return view;
}
