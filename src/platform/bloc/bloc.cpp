#include "platform/bloc/bloc.h"

#include <QMetaObject>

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
    _handlers[type] = std::move(handler);
}

void BlocBase::post(std::type_index type, std::shared_ptr<const void> event) {
    if (_closed)
        return;
    Q_EMIT eventAdded(QByteArray(type.name()));
    const auto found = _handlers.find(type);
    if (found == _handlers.end()) {
        qWarning("No handler is registered for the event %s", type.name());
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
            // A handler reports failures through its states; nothing may escape the loop.
        }
    }
    if (--_running == 0 && _closed)
        deleteLater();
}
