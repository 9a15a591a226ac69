#pragma once

#include "records/account/account_link.h"

// Reads a link from an account e-mail against the server the program uses now
// (its web address may stand in for the kelo scheme).
class AccountLinkReader {
public:
    static std::variant<AccountLink, AccountLinkRefusal> read(const QString &text);
    // What the user reads about a refused link.
    static QString refusalText(const AccountLinkRefusal &refusal);
};
