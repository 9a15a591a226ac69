#pragma once

#include "domain/kitchen/kitchen_events.h"
#include "domain/kitchen/kitchen_states.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "server/kitchen/kitchen_repository.h"

#include <memory>

class UIBloc;

// The kitchen board: the open orders with the units still to serve, the family
// filter the server applied and the families offered. It keeps the last board for
// the whole run; failures reach the user through the UI channel it is given.
//
// Only the answer to the latest request is shown: a fetch overtaken by a newer
// fetch or by a delivery emits nothing, so a slow answer never brings back a board
// older than the one the kitchen already sees.
class KitchenBloc : public Bloc<KitchenStates> {
public:
    explicit KitchenBloc(UIBloc &ui, std::shared_ptr<KitchenRepositoryInterfaces> repository =
                                         std::make_shared<KitchenRepository>());

    const KitchenStateModel &model() const { return state()->model; }

private:
    QCoro::Task<> _fetchOrdersEvent(const FetchOrdersEvent &event);
    QCoro::Task<> _fetchOrdersTimerEvent(const FetchOrdersTimerEvent &event);
    QCoro::Task<> _updateOrderDetailEvent(const OrderDeliveredEvent &event);

    // Asks for the board; shows the answer, or the failure and `before`, unless a
    // newer request started meanwhile.
    QCoro::Task<> fetch(const KitchenOrderRequest &request, const KitchenStateModel &before);
    quint64 startRequest() { return _requests.start(); }
    bool isLatest(quint64 ticket) const { return _requests.isLatest(ticket); }
    void showError(const char *key);

    UIBloc &_ui;
    std::shared_ptr<KitchenRepositoryInterfaces> _repository;

    LatestRequest _requests;
};
