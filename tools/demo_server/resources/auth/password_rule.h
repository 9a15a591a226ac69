#pragma once

#include "contract/shared/limits.h"

#include <QString>

// The one rule of every account's password, whoever sets it: the new shop's
// administrator at the server's first start, a registration, a password reset.
namespace PasswordRule {

constexpr qsizetype shortest = 8;

inline bool accepts(const QString &password) {
    return password.size() >= shortest && password.size() <= Limits::Length::password;
}

// The rule in words, for the refusals.
inline QString described() {
    return QStringLiteral("%1 to %2 characters").arg(shortest).arg(Limits::Length::password);
}

} // namespace PasswordRule
