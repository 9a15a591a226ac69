#pragma once

#include <QCoroTask>

#include <functional>

class TokenModel;

// The sign-in as the server client sees it: the token pair in the program's
// vault, and what losing the sign-in means to the rest of the program, which
// start-up hands in (the account-access state turns unauthenticated and the
// user is sent to the sign-in page).
class Session {
public:
    // The stored pair; a missing token reads as the empty text.
    static QCoro::Task<TokenModel> credentials();
    static QCoro::Task<> storeCredentials(TokenModel tokens);
    // Empties the vault (all but the server address) and opens it again.
    static QCoro::Task<> clearVault();
    // Tells the program that the sign-in is lost; nothing happens before a
    // handler is set.
    static void signOut();
    static void setSignOutHandler(std::function<void()> handler);
};
