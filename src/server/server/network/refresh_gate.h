#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

class TokenModel;

// Renews the token pair after a 401, one refresh at a time for the whole
// program. Every call that meets a 401 while a refresh is under way waits for it
// and uses its outcome; a call whose token was already replaced since it went
// out uses the stored pair without a new refresh. A pair is stored only while
// the pair that the refresh sent is still the one in force, and the user is
// signed out only when no other valid pair has been stored meanwhile.
//
// No call waits longer than the refresh time-out (ServerSettings): a refresh
// that has not ended by then (a vault or a server that does not answer) counts
// as failed, the user is signed out, and what it does afterwards counts no more.
// A sign-in or sign-out made during a refresh leaves it to the calls of the old
// pair: a 401 of the new pair starts a refresh of its own.
class RefreshGate {
public:
    // The pair to send the rejected request again with, or nothing when the
    // sign-in could not be renewed (the user is then signed out).
    static QCoro::Task<std::optional<TokenModel>> renewedPair(QString rejectedToken);
};
