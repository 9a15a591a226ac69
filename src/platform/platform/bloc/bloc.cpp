#include "platform/bloc/bloc.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <cstdlib>
#include <exception>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

Q_LOGGING_CATEGORY(lcBloc, "kelo.bloc")

namespace {
// The event's class as written in the source, where the compiler can say it.
QByteArray eventName(std::type_index type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && readable)
        return QByteArray(readable.get());
#endif
    return QByteArray(type.name());
}

// Runs a handler to its end; a handler reports its failures through its states,
// so one that throws is a fault, reported with the event it was handling.
QCoro::Task<> reportingFailures(std::function<QCoro::Task<>(std::shared_ptr<const void>)> handler,
                                std::type_index type, std::shared_ptr<const void> event) {
    // The arguments are copies: they live in this coroutine, not in the caller.
    try {
        co_await handler(event);
    } catch (const std::exception &error) {
        qCWarning(lcBloc, "The handler of %s failed: %s", eventName(type).constData(),
                  error.what());
    } catch (...) {
        qCWarning(lcBloc, "The handler of %s failed", eventName(type).constData());
    }
}
} // namespace

BlocBase::BlocBase(QObject *parent)
    : QObject(parent) {
}

BlocBase::~BlocBase() = default;

void BlocBase::close() {
    if (_closed)
        return;
    _closed = true;
    if (_running == 0)
        deleteLater();
}

void BlocBase::registerHandler(std::type_index type, Handler handler) {
    _handlers[type] = [type, handler = std::move(handler)](std::shared_ptr<const void> event) {
        return reportingFailures(handler, type, std::move(event));
    };
}

void BlocBase::post(std::type_index type, std::shared_ptr<const void> event) {
    if (_closed)
        return;
    Q_EMIT eventAdded(QByteArray(type.name()));
    const auto found = _handlers.find(type);
    if (found == _handlers.end()) {
        qCWarning(lcBloc, "No handler is registered for the event %s", eventName(type).constData());
        return;
    }
    // Counted from now, so that close() before the turn comes keeps the holder alive.
    ++_running;
    QMetaObject::invokeMethod(
        this,
        [this, handler = found->second, event = std::move(event)]() mutable {
            run(std::move(handler), std::move(event));
        },
        Qt::QueuedConnection);
}

QCoro::Task<> BlocBase::run(Handler handler, std::shared_ptr<const void> event) {
    if (!_closed) {
        try {
            // The handler holds a reference to the event: keep the event alive
            // here until the handler has finished, not only until it first waits.
            co_await handler(event);
        } catch (...) {
            // Reported where the handler was wrapped; nothing may escape the loop.
        }
    }
    if (--_running == 0 && _closed)
        deleteLater();
}
