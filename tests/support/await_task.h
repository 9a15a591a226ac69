#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// Waits for a task in a test and gives its result, or throws what it threw.
// (QCoro::waitFor alone keeps waiting when the task throws.)
template <typename T> T awaitTask(QCoro::Task<T> task) {
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor([](QCoro::Task<T> t, std::exception_ptr &f) -> QCoro::Task<> {
            try {
                co_await std::move(t);
            } catch (...) {
                f = std::current_exception();
            }
        }(std::move(task), failure));
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> value;
        QCoro::waitFor(
            [](QCoro::Task<T> t, std::optional<T> &v, std::exception_ptr &f) -> QCoro::Task<> {
                try {
                    v = co_await std::move(t);
                } catch (...) {
                    f = std::current_exception();
                }
            }(std::move(task), value, failure));
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*value);
    }
}
