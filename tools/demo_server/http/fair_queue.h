#pragma once

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <list>

// Runs tasks on a few threads of its own, in a fair order rather than as they
// came: each task names whom it is for (an address, an account), and the next
// to start is one whose busiest name has the fewest tasks waiting or at work,
// the oldest of those. A flood from one address or at one account then waits
// behind everyone else: a sign-in from a quiet address starts as soon as a
// thread is free, however many guesses wait before it. One thread more is
// kept for quiet tasks (no other task of any of their names waiting or at
// work), so that such a sign-in does not even wait for a flood's hash at
// hand. A name may have only so many tasks waiting: a further one is refused
// at once.
class FairQueue {
public:
    using Task = std::function<void()>;

    FairQueue(int threads, int waitingPerName);
    // Drops what has not started and waits for the tasks at work.
    ~FairQueue();
    FairQueue(const FairQueue &) = delete;
    FairQueue &operator=(const FairQueue &) = delete;

    // Queues `task` for `names` (none is a name of its own); false, and
    // nothing queued, when the first name has waitingPerName tasks waiting.
    bool start(const QStringList &names, Task task);
    // The tasks queued and not started yet.
    int waiting() const;
    int threads() const { return _threads; }
    // Drops the tasks not started, and waits until those at work are done.
    void clear();
    void waitForDone();

private:
    struct Queued {
        QStringList names;
        Task task;
    };
    // Starts queued tasks while threads are free, the kept one for a quiet
    // task only; with _mutex held.
    void startNext();
    int loadOf(const Queued &queued) const;
    void finished(const QStringList &names);

    const int _threads;
    const int _waitingPerName;
    mutable QMutex _mutex;
    std::list<Queued> _queued; // oldest first
    // Tasks waiting or at work, by name; waiting only, by name.
    QHash<QString, int> _load;
    QHash<QString, int> _waitingOf;
    int _running = 0;
    QThreadPool _pool;
};
