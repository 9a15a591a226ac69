#pragma once

#include "domain/shared/ui_channel/ui_events.h"
#include "domain/shared/ui_channel/ui_states.h"
#include "platform/bloc/bloc.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <optional>

class ConnectionMonitor;

// The one channel through which every feature shows loading, messages and errors
// and sends the user back to the login page. It carries no business data.
//
// Loading and HideLoading stay as the current state, so a repeated LoadingEvent
// opens no second dialog; an error, a message or a redirect is followed at once
// by the plain state, so the next one always reaches the listeners.
//
// Errors that follow one another within burstGap (by Clock::now()) form one
// burst, shown as one bar: several requests failing for one cause say it once.
// A session that ended without the user signing out explains the whole burst:
// its bar says so alone, whatever failed before or after it. What the user does
// ends a burst (userActed): a refusal of the next press is news of its own.
// While the server cannot be reached (the connection handed to watch()), that
// alone is what a burst says: the failures it causes are not news. A new
// attempt of an action (AttemptEvent) takes back the failure shown for its
// last one.
class UIBloc : public Bloc<UIStates> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds burstGap{2000};

    UIBloc();

    // The user pressed a key or a button: a failure from now on starts a new burst.
    void userActed() { _burst.reset(); }

    // The program's connection to the server, which pages show and follow;
    // null until start-up hands it in (tests without a server).
    void watch(ConnectionMonitor *connection);
    ConnectionMonitor *connection() const;

Q_SIGNALS:
    // `action` is being tried again (AttemptEvent): the failure shown for its
    // last attempt goes. A signal, not a state: the loading state around it
    // stays the one current state, so no second loading dialog opens.
    void attempted(const QString &action);

private:
    struct Burst {
        quint64 id = 0;
        QDateTime last;
        QStringList texts;   // each text once, in order of arrival
        QStringList actions; // each failure's action (maybe empty), in order of arrival
        bool sessionEnded = false;
        bool serverAway = false;
    };

    QCoro::Task<> _loading(const LoadingEvent &event);
    QCoro::Task<> _hideLoading(const HideLoadingEvent &event);
    QCoro::Task<> _error(const ErrorEvent &event);
    QCoro::Task<> _message(const MessageEvent &event);
    QCoro::Task<> _attempt(const AttemptEvent &event);
    QCoro::Task<> _loginRedirect(const LoginRedirectEvent &event);

    // The burst a failure arriving now belongs to: the current one while it is
    // within burstGap of its last failure, else a new one.
    Burst &burstNow();
    void showBurst();

    std::optional<Burst> _burst;
    quint64 _bursts = 0;
    QPointer<ConnectionMonitor> _connection;
};
