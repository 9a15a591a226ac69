/*
 * Each operation awaits pause() before it touches the map, so it takes effect when it answers, and
 * one given fewer turns can overtake an earlier one.
 */
#include "slow_credential_store.h"

#include <QCoroSignal>
#include <QCoroTimer>

#include <chrono>
#include <utility>

SlowCredentialStore::SlowCredentialStore(std::function<int()> turns)
    : _turns(std::move(turns)) {
}

QCoro::Task<std::optional<QString>> SlowCredentialStore::read(QString key) {
    ++_reads;
    co_await pause();
    const auto it = _entries.constFind(key);
    if (it == _entries.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> SlowCredentialStore::write(QString key, QString value) {
    co_await pause();
    _entries.insert(key, value);
}

QCoro::Task<> SlowCredentialStore::remove(QString key) {
    // One removal spends the flag, and holding starts before pause(), so this removal is itself
    // held.
    if (std::exchange(_holdAtRemoval, false))
        _holding = true;
    co_await pause();
    _entries.remove(key);
}

QCoro::Task<> SlowCredentialStore::pause() {
    ++_busy;
    const int turns = _turns();
    for (int i = 0; i < turns; ++i)
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (_holding)
        co_await qCoro(&_released, &Gate::opened);
    --_busy;
}

void SlowCredentialStore::release() {
    // Cleared first, so that operations reaching the check from now on do not wait.
    _holding = false;
    _released.openSoon();
}
