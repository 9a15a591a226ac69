#pragma once

#include <QString>

#include <variant>

// A link from one of the server's account e-mails: the page it opens
// (confirming an address or resetting a password) with its two values.
struct AccountLink {
    QString path; // RoutePaths::confirmEmail or RoutePaths::resetPassword
    QString token;
    QString email;

    // The router's location of the page, its values percent-encoded.
    QString location() const;
    bool operator==(const AccountLink &) const = default;
};

// Why a text is not a link the program opens: the translation key of what
// the user reads.
struct AccountLinkRefusal {
    QString reasonKey;
    bool operator==(const AccountLinkRefusal &) const = default;
};

class AccountLinks {
public:
    // No link of ours comes near it; a longer text is refused unread.
    static constexpr qsizetype maxLength = 4096;

    // Reads "kelo://confirmEmail?token=…&email=…" (or "resetPassword"), and the
    // same path on an http(s) address whose host is `serverHost` (mail
    // programs that open no other scheme). A value missing from the query is
    // empty. Anything else is refused: another scheme, host, port or page, user
    // names in the address, a text that is no address.
    static std::variant<AccountLink, AccountLinkRefusal> read(const QString &text,
                                                              const QString &serverHost);
};
