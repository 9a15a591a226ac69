#pragma once

#include "records/orders/edit_order_state_model.h"

// An order opened for viewing: the order as read for editing, whose printed
// document the view's holder sets; the view has no client search, so its
// searchClientRuc stays empty.
class ViewOrderStateModel : public EditOrderStateModel {
public:
    // No order: the blank client, no lines, empty texts.
    static ViewOrderStateModel empty();
    // The order as read for editing, without its document.
    static ViewOrderStateModel fromEdit(const EditOrderStateModel &order);

    bool operator==(const ViewOrderStateModel &) const = default;
};
