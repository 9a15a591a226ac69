/*
 * Holds an error's text as QString and as UTF-8. _text must be declared before _utf8, which is
 * converted from it.
 */
#include "data/repositories/network/repository_error.h"

RepositoryError::RepositoryError(QString text)
    : _text(std::move(text))
    , _utf8(_text.toUtf8()) {
}

RepositoryError RepositoryError::general() {
    RepositoryError error(QStringLiteral("Exception"));
    error._general = true;
    return error;
}
