/*
 * Turns a stop request from the system into stopRequested, emitted on the object's own thread.
 * Outside Windows the handler writes one byte into a socket pair, and a notifier on the other end
 * reads it and emits. A handler cannot be handed an object, so the instance and the sockets are
 * file-level state, shared with the constructor and destructor.
 */
#include "http/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
StopSignals *instance = nullptr;

#ifdef Q_OS_WIN
BOOL WINAPI consoleEvent(DWORD) {
    // Called on a thread of its own: the signal is queued to the object's.
    QMetaObject::invokeMethod(instance, &StopSignals::stopRequested, Qt::QueuedConnection);
    return TRUE;
}
#else
int wakeUp[2] = {-1, -1};

void signalled(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeUp[0], &byte, 1);
}
#endif
} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent) {
    instance = this;
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(consoleEvent, TRUE);
#else
    // The pair must exist before the handlers are set; if it fails, SIGTERM and SIGINT keep the
    // action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeUp) != 0)
        return;
    _notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(wakeUp[1], &byte, 1);
        Q_EMIT stopRequested();
    });
    struct sigaction action = {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
#endif
}

StopSignals::~StopSignals() {
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(consoleEvent, FALSE);
#else
    // The handlers go first, so that no signal writes to an end already closed.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete _notifier;
    for (int &end : wakeUp) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
#endif
    instance = nullptr;
}
