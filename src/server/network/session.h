#pragma once

#include <QCoroTask>

class TokenModel;

// The sign-in as the server client sees it: the token pair in the registry's
// vault (DatabaseService) and the account-access state (AuthBloc).
class Session {
public:
    // The stored pair; a missing token reads as the empty text.
    static QCoro::Task<TokenModel> credentials();
    static QCoro::Task<> storeCredentials(TokenModel tokens);
    // Empties the vault (all but the server address) and opens it again.
    static QCoro::Task<> clearVault();
    // The account-access state turns unauthenticated and the user is sent to
    // the sign-in page.
    static void signOut();
};
