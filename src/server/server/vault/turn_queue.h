#pragma once

#include <coroutine>
#include <deque>
#include <utility>

// Lets coroutines use one thing one at a time, in the order they asked:
//
//   const TurnQueue::Turn turn = co_await queue.next();
//
// A coroutine's place in the line is taken when it reaches the co_await, before
// it waits; its turn ends when `turn` goes, and the next one in line goes on at
// once. Whoever holds the queue keeps it until every turn has ended (the turns'
// coroutines hold its owner).
class TurnQueue {
public:
    class Turn {
    public:
        Turn() = default;
        explicit Turn(TurnQueue *queue)
            : _queue(queue) {}
        Turn(Turn &&other) noexcept
            : _queue(std::exchange(other._queue, nullptr)) {}
        Turn &operator=(Turn &&other) noexcept;
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { end(); }

        void end();

    private:
        TurnQueue *_queue = nullptr;
    };

    class Awaiter {
    public:
        explicit Awaiter(TurnQueue &queue)
            : _queue(queue) {}
        bool await_ready() noexcept;
        void await_suspend(std::coroutine_handle<> waiting) { _queue._waiting.push_back(waiting); }
        Turn await_resume() noexcept { return Turn(&_queue); }

    private:
        TurnQueue &_queue;
    };

    TurnQueue() = default;
    TurnQueue(const TurnQueue &) = delete;
    TurnQueue &operator=(const TurnQueue &) = delete;

    Awaiter next() { return Awaiter(*this); }
    bool idle() const { return !_taken; }

private:
    void pass();

    bool _taken = false;
    std::deque<std::coroutine_handle<>> _waiting;
};
