#pragma once

#include "domain/kitchen/held_delivery.h"
#include "platform/bloc/bloc.h"
#include "records/kitchen/kitchen_state_model.h"

#include <QList>

// Every state carries the board and the units marked served that the board
// does not show as served yet; the plain KitchenStates means "show them".
class KitchenStates : public ModelState<KitchenStateModel> {
public:
    // What the page shows, read without telling the state classes apart.
    enum class Status { board, loading };

    explicit KitchenStates(KitchenStateModel model = {}, Status status = Status::board,
                           QList<HeldDelivery> held = {})
        : ModelState(std::move(model))
        , status(status)
        , held(std::move(held)) {}
    bool equals(const BlocState &other) const override {
        return ModelState::equals(other) &&
               static_cast<const KitchenStates &>(other).status == status &&
               static_cast<const KitchenStates &>(other).held == held;
    }

    Status status;
    QList<HeldDelivery> held;
};

// A full load is under way: the page shows the loading view instead of the board.
class LoadingOrders : public KitchenStates {
public:
    explicit LoadingOrders(KitchenStateModel model = {}, QList<HeldDelivery> held = {})
        : KitchenStates(std::move(model), Status::loading, std::move(held)) {}
};
