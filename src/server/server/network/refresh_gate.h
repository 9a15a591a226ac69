#pragma once

#include <QString>

#include <QCoroTask>

#include <functional>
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
//
// A refresh the server refuses (it restarted and forgot the sign-in) asks the
// user for the password through the prompt start-up hands in, once for every
// call waiting, with no time-out of the refresh's own meanwhile (the prompt has
// its own); its pair is stored like a renewed one, and only giving up signs
// out. A server that cannot be reached signs nobody out: the calls fail.
class RefreshGate {
public:
    // The pair of a new sign-in of the same user, or nothing when the user gave up.
    using PasswordPrompt = std::function<QCoro::Task<std::optional<TokenModel>>()>;

    // The pair to send the rejected request again with, or nothing when the
    // sign-in could not be renewed (the user is then signed out, unless the
    // server could not be reached).
    static QCoro::Task<std::optional<TokenModel>> renewedPair(QString rejectedToken);

    // Without a prompt (none handed in, or an empty one), a refused refresh
    // signs out at once.
    static void usePasswordPrompt(PasswordPrompt prompt);
    static bool asksPassword();
};
