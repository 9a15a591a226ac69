#include "platform/time/bounded_wait.h"

#include <QCoroSignal>
#include <QObject>

#include <memory>

namespace {
class TaskFinished : public QObject {
    Q_OBJECT
public:
    bool finished = false;
Q_SIGNALS:
    void done();
};

QCoro::Task<> runAndSignal(QCoro::Task<> task, std::shared_ptr<TaskFinished> signal) {
    try {
        co_await std::move(task);
    } catch (...) {
        // Finishing is what counts here; the caller goes on either way.
    }
    signal->finished = true;
    Q_EMIT signal->done();
}
} // namespace

QCoro::Task<bool> finishesWithin(QCoro::Task<> task, std::chrono::milliseconds limit) {
    auto signal = std::make_shared<TaskFinished>();
    // Not awaited here: it keeps running when the time is up.
    runAndSignal(std::move(task), signal);
    if (signal->finished)
        co_return true;
    const auto result = co_await qCoro(signal.get(), &TaskFinished::done, limit);
    co_return result.has_value() || signal->finished;
}

#include "bounded_wait.moc"
