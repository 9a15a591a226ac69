#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

class TokenModel;

// Renews the token pair after a 401, one refresh at a time for the whole
// program: a call that meets a 401 while a refresh is under way waits for it
// and uses its outcome; a call whose token was already replaced since it went
// out uses the stored pair without a new refresh. A pair is stored only over
// the pair that the refresh sent, and the user is signed out only when no
// other valid pair has been stored meanwhile.
class RefreshGate {
public:
    // The pair to send the rejected request again with, or nothing when the
    // sign-in could not be renewed (the user is then signed out).
    static QCoro::Task<std::optional<TokenModel>> renewedPair(QString rejectedToken);

private:
    static QCoro::Task<std::optional<TokenModel>> refresh(TokenModel sent);
};
