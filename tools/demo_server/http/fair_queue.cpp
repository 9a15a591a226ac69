/*
 * Picks which queued task runs next and leaves the running to a thread pool. There is no
 * scheduling thread: start() and finished() each update the counts and then call startNext(), so
 * every arrival and every end of a task may set others going. The counts and the queue change only
 * under _mutex, while the tasks themselves run without it.
 */
#include "http/fair_queue.h"

#include <QMutexLocker>

#include <algorithm>

FairQueue::FairQueue(int threads, int waitingPerName)
    : _threads(std::max(1, threads))
    , _waitingPerName(waitingPerName) {
    // startNext() never lets _running pass this number.
    _pool.setMaxThreadCount(_threads + 1);
}

FairQueue::~FairQueue() {
    // The queue is emptied first, so that the tasks ending during the wait find nothing more to
    // start.
    clear();
    waitForDone();
}

bool FairQueue::start(const QStringList &names, Task task) {
    const QMutexLocker lock(&_mutex);
    // Only the first name is held to the limit; a task without names is never refused.
    if (!names.isEmpty() && _waitingOf.value(names.constFirst()) >= _waitingPerName)
        return false;
    // Counted before startNext() looks, so a queued task is part of its own load and a load of 1
    // means that it is alone.
    for (const QString &name : names) {
        ++_load[name];
        ++_waitingOf[name];
    }
    _queued.push_back({names, std::move(task)});
    startNext();
    return true;
}

int FairQueue::waiting() const {
    const QMutexLocker lock(&_mutex);
    return int(_queued.size());
}

void FairQueue::clear() {
    const QMutexLocker lock(&_mutex);
    for (const Queued &queued : _queued) {
        for (const QString &name : queued.names) {
            // Takes off only the share of the waiting tasks. Those at work keep theirs until
            // finished().
            if (--_load[name] == 0)
                _load.remove(name);
            if (--_waitingOf[name] == 0)
                _waitingOf.remove(name);
        }
    }
    _queued.clear();
}

void FairQueue::waitForDone() {
    _pool.waitForDone();
}

int FairQueue::loadOf(const Queued &queued) const {
    int load = 0;
    for (const QString &name : queued.names)
        load = std::max(load, _load.value(name));
    return load;
}

void FairQueue::startNext() {
    // With _threads at 2, any task may start while 0 or 1 run, only a quiet one while 2 run, and
    // none while 3 run.
    while (_running <= _threads && !_queued.empty()) {
        // The least loaded; of equals, the oldest (std::min_element keeps the first).
        const auto next = std::min_element(
            _queued.begin(), _queued.end(),
            [this](const Queued &a, const Queued &b) { return loadOf(a) < loadOf(b); });
        // `next` has the lowest load of all, so if it is not quiet, no other queued task is.
        if (_running == _threads && loadOf(*next) > 1)
            return;
        Queued started = std::move(*next);
        _queued.erase(next);
        for (const QString &name : started.names) {
            if (--_waitingOf[name] == 0)
                _waitingOf.remove(name);
        }
        ++_running;
        _pool.start([this, started = std::move(started)] {
            // Done, however the task ends.
            struct Done {
                FairQueue *queue;
                // A reference is enough: the names belong to the lambda's own `started`, which
                // outlives `done`.
                const QStringList &names;
                ~Done() { queue->finished(names); }
            } done{this, started.names};
            started.task();
        });
    }
}

// Runs on the pool's thread, once the task has returned or thrown.
void FairQueue::finished(const QStringList &names) {
    const QMutexLocker lock(&_mutex);
    for (const QString &name : names) {
        if (--_load[name] == 0)
            _load.remove(name);
    }
    --_running;
    startNext();
}
