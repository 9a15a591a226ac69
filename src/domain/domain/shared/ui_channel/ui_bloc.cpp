/*
 * Turns feedback events into states and folds failures close in time into one burst. An error, an
 * ended session and a lost connection each get the burst from burstNow(), record themselves in it
 * and call showBurst(), which emits one Error and then the plain state. The burst's flags stay set
 * as long as it lasts, so later failures in it cannot bring their own texts back.
 */
#include "domain/shared/ui_channel/ui_bloc.h"

#include "platform/connection/connection_monitor.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"

#include <memory>

UIBloc::UIBloc()
    : Bloc(UIStates{}) {
    on(&UIBloc::_loading);
    on(&UIBloc::_hideLoading);
    on(&UIBloc::_error);
    on(&UIBloc::_message);
    on(&UIBloc::_attempt);
    on(&UIBloc::_loginRedirect);
}

void UIBloc::watch(ConnectionMonitor *connection) {
    if (_connection)
        _connection->disconnect(this);
    _connection = connection;
    if (!connection)
        return;
    // The server going away is news once, even when no failure reports it.
    connect(connection, &ConnectionMonitor::statusChanged, this,
            [this, wasAway = std::make_shared<bool>(false)](ConnectionMonitor::Status status) {
                const bool away = status != ConnectionMonitor::Status::connected;
                // Moving between two statuses that both count as not connected reports nothing
                // new.
                if (away && !*wasAway) {
                    burstNow().serverAway = true;
                    showBurst();
                }
                *wasAway = away;
            });
}

ConnectionMonitor *UIBloc::connection() const {
    return _connection.data();
}

QCoro::Task<> UIBloc::_loading(const LoadingEvent &) {
    emitState(ui::Loading{});
    co_return;
}

QCoro::Task<> UIBloc::_hideLoading(const HideLoadingEvent &) {
    emitState(ui::HideLoading{});
    co_return;
}

UIBloc::Burst &UIBloc::burstNow() {
    const QDateTime now = Clock::now();
    // The gap runs from the latest failure, not the first: failures at 0, 1500 and 3000 ms share
    // one burst. A clock set back starts a new one.
    if (!_burst || _burst->last.msecsTo(now) > burstGap.count() || now < _burst->last)
        _burst = Burst{.id = ++_bursts,
                       .last = now,
                       .texts = {},
                       .actions = {},
                       .sessionEnded = false,
                       .serverAway = false};
    _burst->last = now;
    return *_burst;
}

// Needs a current burst, with at least one text unless a flag is set. Texts arriving as A, B, A
// are kept as A, B, so the bar shows A and 1 other.
void UIBloc::showBurst() {
    const Burst &burst = *_burst;
    if (burst.sessionEnded)
        emitState(ui::Error(i18n("session_ended"), burst.id, 0));
    else if (burst.serverAway)
        emitState(ui::Error(i18n("server_unreachable_error"), burst.id, 0));
    else
        emitState(ui::Error(burst.texts.first(), burst.id, int(burst.texts.size()) - 1,
                            burst.actions.size() == 1 ? burst.actions.first() : QString()));
    emitState(UIStates{});
}

QCoro::Task<> UIBloc::_error(const ErrorEvent &event) {
    Burst &burst = burstNow();
    if (!burst.texts.contains(event.message))
        burst.texts.append(event.message);
    if (!burst.actions.contains(event.action))
        burst.actions.append(event.action);
    if (_connection && !_connection->isConnected())
        burst.serverAway = true;
    showBurst();
    co_return;
}

QCoro::Task<> UIBloc::_message(const MessageEvent &event) {
    emitState(ui::Message(event.message, event.lasting == MessageLasting::untilDismissed));
    emitState(UIStates{});
    co_return;
}

// Drops the burst only when this action is the sole one in it; a failure with an empty action
// counts as another. The signal goes out either way.
QCoro::Task<> UIBloc::_attempt(const AttemptEvent &event) {
    // A failure after this one is news of its own, not more of the old burst.
    if (_burst && _burst->actions == QStringList{event.action})
        _burst.reset();
    Q_EMIT attempted(event.action);
    co_return;
}

QCoro::Task<> UIBloc::_loginRedirect(const LoginRedirectEvent &event) {
    emitState(ui::LoginRedirect{});
    // showBurst() emits the plain state itself, so this branch returns early.
    if (event.sessionEnded) {
        burstNow().sessionEnded = true;
        showBurst();
        co_return;
    }
    emitState(UIStates{});
}
