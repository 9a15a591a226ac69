#pragma once

#include "domain/order_editor/order_editor_bloc.h"
#include "domain/orders/edit_order_events.h"
#include "domain/orders/edit_order_states.h"
#include "server/orders/orders_repository_interface.h"

#include <utility>

// An existing order while the order edit page changes it: loaded by its
// identifier with its lines priced from the order's quantity ranges, then
// changed with the shared editor's operations (its sellers held in two slots),
// and saved back with its printed document. Each page makes its own and closes
// it when it leaves.
class EditOrderBloc : public OrderEditorBloc<EditOrderStates> {
public:
    EditOrderBloc(UIBloc &ui, DatabaseService &vault, CurrentUserData &user,
                  std::shared_ptr<OrdersRepositoryInterface> orders,
                  OrderEditorRepositories repositories);

    // The request "Save" sends for `model`: the order's identifier, state and
    // comment as loaded, its client, the sellers of both slots (named or not)
    // and one product line per order line, in order.
    static UpdateOrderRequest updateRequest(const EditOrderStateModel &model);

    // The order's own lines of the client panel (label keys and values): its
    // number and the day it was taken, today for an order without a date.
    QList<std::pair<QString, QString>> orderFacts() const;

protected:
    void postSave() override;
    // "Clear" empties the client, lines and sellers of this same order, so a
    // save afterwards still updates it.
    EditOrderStateModel emptyModel() const override { return sameOrder(model()); }
    SellerSlots slotsOf(const EditOrderStateModel &model) const override {
        return {model.seller, model.secondSeller};
    }
    void setSlots(EditOrderStateModel &model, const SellerSlots &sellers) const override {
        model.seller = sellers[0];
        model.secondSeller = sellers[1];
    }
    EditOrderStateModel sameOrder(const EditOrderStateModel &current) const override;

private:
    QCoro::Task<> _fetchOrder(const FetchOrder &event);
    QCoro::Task<> _editOrderEvent(const EditOrderEvent &event);

    std::shared_ptr<OrdersRepositoryInterface> _orders;
};
