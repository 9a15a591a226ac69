/*
 * Builds the exception that carries a failed call's text and status, and reads both back from any
 * std::exception.
 */
#include "server/network/repository_error.h"

// what() hands out a pointer into _utf8, so the bytes must live as long as the object.
RepositoryError::RepositoryError(QString text, int status)
    : _text(std::move(text))
    , _utf8(_text.toUtf8())
    , _status(status) {
}

RepositoryError RepositoryError::general() {
    RepositoryError error(QStringLiteral("Exception"));
    error._general = true;
    return error;
}

QString RepositoryError::textOf(const std::exception &error) {
    if (const auto *failure = dynamic_cast<const RepositoryError *>(&error))
        return failure->text();
    return general().text();
}

int RepositoryError::statusOf(const std::exception &error) {
    if (const auto *failure = dynamic_cast<const RepositoryError *>(&error))
        return failure->status();
    return 0;
}
