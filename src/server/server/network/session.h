#pragma once

#include "contract/account/token_model.h"
#include "server/network/server_account.h"

#include <QtGlobal>

#include <QCoroTask>

#include <functional>

// The sign-in as the server client sees it: the token pair of the account
// handed to the request pipeline (RequestPipeline::useAccount), and what losing
// the sign-in means to the rest of the program, which start-up hands in (the
// account-access state turns unauthenticated and the user is sent to the
// sign-in page).
class Session {
public:
    using Reading = ServerAccount::Reading;

    // The stored pair; a missing token reads as the empty text.
    static QCoro::Task<TokenModel> credentials();
    static QCoro::Task<Reading> read();
    static QCoro::Task<> storeCredentials(TokenModel tokens);
    // Empties the vault (all but the server address) and opens it again.
    static QCoro::Task<> clearVault();
    // Tells the program that the sign-in is lost; nothing happens before a
    // handler is set.
    static void signOut();
    static void setSignOutHandler(std::function<void()> handler);

    // Clears the vault and signs out, unless the pair has changed since the
    // reading at `version` (a sign-in meanwhile stays), and not signing out when
    // it changes while the vault is being cleared. It waits for the clearing at
    // most the refresh time-out (ServerSettings). False when it was left alone.
    static QCoro::Task<bool> signOutUnlessChanged(quint64 version);
};
