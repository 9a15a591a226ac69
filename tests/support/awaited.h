#pragma once

#include "await_task.h"

#include "server/network/repository_error.h"

#include <QString>

#include <optional>

// The outcome of a repository call awaited in a test.
namespace Awaited {

// The text the call failed with, or "" when it succeeded.
template <typename T> QString failureOf(QCoro::Task<T> task) {
    try {
        awaitTask(std::move(task));
        return QString();
    } catch (const RepositoryError &error) {
        return error.text();
    }
}

// The error the call failed with; none when it succeeded.
template <typename T> std::optional<RepositoryError> errorOf(QCoro::Task<T> task) {
    try {
        awaitTask(std::move(task));
        return std::nullopt;
    } catch (const RepositoryError &error) {
        return error;
    }
}

} // namespace Awaited
