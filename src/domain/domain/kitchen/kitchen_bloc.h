#pragma once

#include "domain/kitchen/kitchen_events.h"
#include "domain/kitchen/kitchen_states.h"
#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"
#include "server/kitchen/kitchen_repository_interfaces.h"

#include <chrono>
#include <memory>

class UIBloc;

// The kitchen board: the open orders with the units still to serve, the family
// filter the server applied and the families offered. It keeps the last board for
// the whole run; failures reach the user through the UI channel it is given.
//
// Only the answer to the latest request is shown: a fetch overtaken by a newer
// fetch or by a delivery emits nothing, so a slow answer never brings back a board
// older than the one the kitchen already sees.
//
// A unit marked served is held for the undo window before it is sent, one
// request per unit; its line shows it served meanwhile, and until a board asked
// for after the server recorded it comes back (see HeldDelivery).
class KitchenBloc : public Bloc<KitchenStates> {
public:
    // How long a tap can be undone, at its real length (run through Clock::scaled).
    static constexpr std::chrono::milliseconds undoWindow{5000};

    explicit KitchenBloc(UIBloc &ui, std::shared_ptr<KitchenRepositoryInterfaces> repository,
                         std::chrono::milliseconds undo = undoWindow);

    const KitchenStateModel &model() const { return state()->model; }
    const QList<HeldDelivery> &held() const { return _held; }

private:
    QCoro::Task<> _fetchOrdersEvent(const FetchOrdersEvent &event);
    QCoro::Task<> _fetchOrdersTimerEvent(const FetchOrdersTimerEvent &event);
    QCoro::Task<> _orderDeliveredEvent(const OrderDeliveredEvent &event);
    QCoro::Task<> _undoDeliveryEvent(const UndoDeliveryEvent &event);
    QCoro::Task<> _sendDeliveryEvent(const SendDeliveryEvent &event);

    // Asks for the board; shows the answer, or the failure and `before`, unless a
    // newer request started meanwhile.
    QCoro::Task<> fetch(const KitchenOrderRequest &request, const KitchenStateModel &before);
    quint64 startRequest() { return _lastTicket = _requests.start(); }
    bool isLatest(quint64 ticket) const { return _requests.isLatest(ticket); }
    // The board state of `model` with the units held now.
    KitchenStates board(KitchenStateModel model) const;
    // The current state again, with the units held now.
    void showHeld();
    QList<HeldDelivery>::iterator heldTap(quint64 token);
    void showError(const char *key);

    UIBloc &_ui;
    std::shared_ptr<KitchenRepositoryInterfaces> _repository;
    std::chrono::milliseconds _undo;

    LatestRequest _requests;
    quint64 _lastTicket = 0;
    QList<HeldDelivery> _held;
    quint64 _taps = 0;
};
