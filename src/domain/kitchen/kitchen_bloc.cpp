#include "domain/kitchen/kitchen_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"

KitchenBloc::KitchenBloc(UIBloc &ui, std::shared_ptr<KitchenRepositoryInterfaces> repository)
    : Bloc(KitchenStates(KitchenStateModel::empty()))
    , _ui(ui)
    , _repository(std::move(repository)) {
    on(&KitchenBloc::_fetchOrdersEvent);
    on(&KitchenBloc::_fetchOrdersTimerEvent);
    on(&KitchenBloc::_updateOrderDetailEvent);
}

void KitchenBloc::showError(const char *key) {
    _ui.add(ErrorEvent(i18n(key)));
}

QCoro::Task<> KitchenBloc::_fetchOrdersEvent(const FetchOrdersEvent &event) {
    const KitchenStateModel before = model();
    emitState(LoadingOrders(before));
    co_await fetch(event.request, before);
}

QCoro::Task<> KitchenBloc::_fetchOrdersTimerEvent(const FetchOrdersTimerEvent &event) {
    // No loading state: the board, its scroll position and its timer stay, and
    // an answer equal to the board emits nothing.
    const KitchenStateModel before = model();
    co_await fetch(event.request, before);
}

QCoro::Task<> KitchenBloc::fetch(const KitchenOrderRequest &request,
                                 const KitchenStateModel &before) {
    const quint64 ticket = startRequest();
    try {
        KitchenStateModel answer = co_await _repository->fetchOrders(request);
        if (isLatest(ticket))
            emitState(KitchenStates(std::move(answer)));
    } catch (const std::exception &) {
        showError("Error fetching orders");
        if (isLatest(ticket))
            emitState(KitchenStates(before));
    }
}

QCoro::Task<> KitchenBloc::_updateOrderDetailEvent(const OrderDeliveredEvent &event) {
    // No loading view: the kitchen keeps its place on the board while the
    // delivery goes and the board reloads. A refresh asked before the delivery
    // would bring back the unit, so its answer is not shown.
    startRequest();
    bool recorded = true;
    try {
        co_await _repository->updateOrderDetail(event.request);
    } catch (const std::exception &) {
        // Says what failed: the unit was not recorded, and the board is not reloaded.
        showError("Error recording delivery");
        recorded = false;
    }
    if (recorded) {
        // The whole board, whatever family is stored: the reload starts afresh.
        const KitchenOrderRequest everything{std::nullopt, false};
        const KitchenStateModel shown = model();
        co_await fetch(everything, shown);
    }
    // On whatever the page shows by now.
    const StatePtr shown = state();
    emitState(DeliveryEnded(model(), event.request));
    emitStatePtr(shown);
}
