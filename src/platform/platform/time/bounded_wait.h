#pragma once

#include <QCoroTask>

#include <chrono>

// Waits for a coroutine at most `limit`. The coroutine goes on running after
// a time-out; its failure, if any, is swallowed. Answers whether it finished
// in time.
QCoro::Task<bool> finishesWithin(QCoro::Task<> task, std::chrono::milliseconds limit);
