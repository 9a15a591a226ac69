#include "server/vault/turn_queue.h"

TurnQueue::Turn &TurnQueue::Turn::operator=(Turn &&other) noexcept {
    if (this != &other) {
        end();
        _queue = std::exchange(other._queue, nullptr);
    }
    return *this;
}

void TurnQueue::Turn::end() {
    if (TurnQueue *queue = std::exchange(_queue, nullptr))
        queue->pass();
}

bool TurnQueue::Awaiter::await_ready() noexcept {
    if (_queue._taken)
        return false;
    _queue._taken = true;
    return true;
}

void TurnQueue::pass() {
    if (_waiting.empty()) {
        _taken = false;
        return;
    }
    // The turn goes straight to the next in line, which runs until it waits; the
    // queue may be gone after that, so nothing of it is touched afterwards.
    const std::coroutine_handle<> next = _waiting.front();
    _waiting.pop_front();
    next.resume();
}
