#include "domain/kitchen/kitchen_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"

#include <QTimer>

#include <algorithm>

KitchenBloc::KitchenBloc(UIBloc &ui, std::shared_ptr<KitchenRepositoryInterfaces> repository,
                         std::chrono::milliseconds undo)
    : Bloc(KitchenStates(KitchenStateModel::empty()))
    , _ui(ui)
    , _repository(std::move(repository))
    , _undo(undo) {
    on(&KitchenBloc::_fetchOrdersEvent);
    on(&KitchenBloc::_fetchOrdersTimerEvent);
    on(&KitchenBloc::_orderDeliveredEvent);
    on(&KitchenBloc::_undoDeliveryEvent);
    on(&KitchenBloc::_sendDeliveryEvent);
}

void KitchenBloc::showError(const char *key) {
    _ui.add(ErrorEvent(i18n(key)));
}

KitchenStates KitchenBloc::board(KitchenStateModel model) const {
    return KitchenStates(std::move(model), KitchenStates::Status::board, _held);
}

void KitchenBloc::showHeld() {
    emitState(KitchenStates(model(), state()->status, _held));
}

QList<HeldDelivery>::iterator KitchenBloc::heldTap(quint64 token) {
    return std::find_if(_held.begin(), _held.end(),
                        [token](const HeldDelivery &held) { return held.token == token; });
}

QCoro::Task<> KitchenBloc::_fetchOrdersEvent(const FetchOrdersEvent &event) {
    const KitchenStateModel before = model();
    emitState(LoadingOrders(before, _held));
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
        if (!isLatest(ticket))
            co_return;
        // The units this board shows served are no longer held.
        _held.removeIf([ticket](const HeldDelivery &held) {
            return held.stage == HeldDelivery::Stage::Recorded && held.recordedAfter < ticket;
        });
        emitState(board(std::move(answer)));
    } catch (const std::exception &) {
        showError("Error fetching orders");
        if (isLatest(ticket))
            emitState(board(before));
    }
}

QCoro::Task<> KitchenBloc::_orderDeliveredEvent(const OrderDeliveredEvent &event) {
    const quint64 token = ++_taps;
    _held.append(HeldDelivery{.line = event.request, .token = token});
    showHeld();
    QTimer::singleShot(Clock::scaled(_undo), this,
                       [this, token] { add(SendDeliveryEvent(token)); });
    co_return;
}

QCoro::Task<> KitchenBloc::_undoDeliveryEvent(const UndoDeliveryEvent &event) {
    // The latest tap of the line that can still be undone.
    for (qsizetype index = _held.size() - 1; index >= 0; --index) {
        const HeldDelivery &held = _held.at(index);
        if (held.line == event.request && held.stage == HeldDelivery::Stage::Undoable) {
            _held.removeAt(index);
            showHeld();
            break;
        }
    }
    co_return;
}

QCoro::Task<> KitchenBloc::_sendDeliveryEvent(const SendDeliveryEvent &event) {
    const quint64 token = event.token;
    auto tap = heldTap(token);
    if (tap == _held.end() || tap->stage != HeldDelivery::Stage::Undoable)
        co_return; // undone
    tap->stage = HeldDelivery::Stage::Sending;
    const UpdateKitchenOrderRequest line = tap->line;
    showHeld();
    // No loading view: the kitchen keeps its place on the board while the
    // delivery goes and the board reloads. A refresh asked before the delivery
    // would bring back the unit, so its answer is not shown.
    startRequest();
    bool recorded = true;
    try {
        co_await _repository->updateOrderDetail(line);
    } catch (const std::exception &) {
        // Says what failed: the unit was not recorded, and shows as to serve again.
        showError("Error recording delivery");
        recorded = false;
    }
    tap = heldTap(token);
    if (tap == _held.end())
        co_return;
    if (!recorded) {
        _held.erase(tap);
        showHeld();
        co_return;
    }
    tap->stage = HeldDelivery::Stage::Recorded;
    tap->recordedAfter = _lastTicket;
    showHeld();
    // The whole board, whatever family is stored: the reload starts afresh.
    const KitchenOrderRequest everything{std::nullopt, false};
    const KitchenStateModel shown = model();
    co_await fetch(everything, shown);
}
