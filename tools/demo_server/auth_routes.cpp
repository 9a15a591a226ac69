// Signing in and out, the token refresh, the current user, registration and
// the account mails (accepted; no mail leaves this server).
#include "records.h"
#include "refusal.h"
#include "routes.h"
#include "sessions.h"
#include "sign_in_throttle.h"
#include "store.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QUuid>

#include <memory>

namespace {
using Access = ApiServer::Access;
const QString usersTable = QStringLiteral("users");

// The size must be a multiple of 4, because whole 32-bit words are filled: 16 bytes are 4 words,
// 24 are 6. Any remainder would stay uninitialized.
QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Passwords are kept as salted PBKDF2-SHA256 hashes, never as they were typed.
QJsonObject hashed(const QString &password) {
    // A new salt for each call, so two accounts with the same password still get different hashes.
    const QByteArray salt = randomBytes(16);
    const int iterations = 20000;
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
    // The salt and the iteration count are stored beside the hash because matches() needs both to
    // derive it again.
    return {{QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
            {QStringLiteral("iterations"), iterations},
            {QStringLiteral("hash"), QString::fromLatin1(hash.toBase64())}};
}

bool matches(const QJsonObject &stored, const QString &password) {
    const QByteArray salt =
        QByteArray::fromBase64(stored.value(QLatin1String("salt")).toString().toLatin1());
    const QByteArray expected =
        QByteArray::fromBase64(stored.value(QLatin1String("hash")).toString().toLatin1());
    // Taken from the record and not from the constant in hashed(), so changing that constant
    // leaves older passwords usable.
    const int iterations = stored.value(QLatin1String("iterations")).toInt();
    // A record without a complete password, even an empty object, matches nothing.
    if (salt.isEmpty() || expected.isEmpty() || iterations <= 0)
        return false;
    // Derives as many bytes as are stored, which keeps the index into the expected hash in range
    // below.
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, expected.size());
    // Compares every byte, so the time taken tells nothing of where they differ.
    char difference = 0;
    for (qsizetype i = 0; i < hash.size(); ++i)
        difference |= char(hash.at(i) ^ expected.at(i));
    // The size test also refuses an empty derived hash, for which the loop would find no
    // difference.
    return hash.size() == expected.size() && difference == 0;
}

// The user whose user name or e-mail address this is, in any case.
std::optional<QJsonObject> userNamed(const Store &store, const QString &name) {
    // Walks the whole table and returns a copy of the first match; changes to it reach the store
    // only through replace().
    for (const QJsonObject &user : store.rows(usersTable)) {
        if (user.value(QLatin1String("userName")).toString().compare(name, Qt::CaseInsensitive) ==
                0 ||
            user.value(QLatin1String("email")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return user;
    }
    return std::nullopt;
}

QJsonObject pairOf(const Sessions::Pair &pair) {
    return {{QStringLiteral("token"), pair.token},
            {QStringLiteral("refreshToken"), pair.refreshToken}};
}

// The user of the "email" of a mailed link whose "token" is the one kept
// under `tokenKey`; the token is used up.
QJsonObject linkedUser(const Store &store, const Fields &body, const char *tokenKey) {
    auto user = userNamed(store, body.filledText("email"));
    if (!user)
        throw Refusal::notFound(QStringLiteral("There is no user with that e-mail address."));
    const QString expected = user->value(QLatin1String(tokenKey)).toString();
    // An account with no token pending is refused first, as an empty token in the request would
    // otherwise equal it.
    if (expected.isEmpty() || body.text("token") != expected)
        throw Refusal::badInput(QStringLiteral("The link is not valid or was used already."));
    // Removed from the copy only. The caller must replace the user in the store, or the link stays
    // usable.
    user->remove(QLatin1String(tokenKey));
    return *user;
}

// An unknown user and a wrong password get the same answer, after the same
// work: a password is hashed either way.
QJsonObject unknownUsersPassword() {
    // Made once, at the first unknown name, and then reused; matches() does the hashing for each
    // attempt.
    static const QJsonObject none = hashed(QString());
    return none;
}

// 24 bytes give exactly 32 base64 characters, in the alphabet that needs no escaping inside a
// link.
QString oneTimeToken() {
    return QString::fromLatin1(
        randomBytes(24).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
} // namespace

void addAuthRoutes(Resources r) {
    // Shared by pointer, so every copy of the login handler counts in the same throttle. It is not
    // part of the store, so the rollback after a refused sign-in does not undo the count.
    const auto throttle = std::make_shared<SignInThrottle>();
    r.api.post("/authentication/login", Access::Anonymous, [r, throttle](const Call &call) {
        const Fields body = call.fields();
        const QString name = body.filledText("username");
        const QString password = body.text("password");
        // Asked before the password is hashed, so an attempt that must wait costs no key
        // derivation.
        if (const auto wait = throttle->wait(name, call.address()); wait.count() > 0)
            throw Refusal(
                429,
                QStringLiteral("Too many failed sign-ins; try again in %1 s.").arg(wait.count()));
        const auto user = userNamed(r.store, name);
        const QJsonObject stored =
            user ? user->value(QLatin1String("password")).toObject() : unknownUsersPassword();
        // Both tests are needed: an unknown name is compared with a hash too, so a match alone
        // does not prove there is an account. matches() stands first so that it runs in both
        // cases.
        if (!matches(stored, password) || !user) {
            throttle->failed(name, call.address());
            throw Refusal(401, QStringLiteral("The user name or the password is not correct."));
        }
        throttle->succeeded(name, call.address());
        // Tested only after the password was right, so nobody else learns that the account is
        // waiting. The throttle has already counted the sign-in as a success.
        if (!user->value(QLatin1String("authorized")).toBool())
            throw Refusal(401,
                          QStringLiteral("The account waits for an administrator's approval."));
        return Reply::json(pairOf(r.sessions.open(user->value(QLatin1String("id")).toString())));
    });

    // Anonymous, so it works once the access token has expired; the refresh token in the body is
    // what identifies the session.
    r.api.post("/authentication/refreshToken", Access::Anonymous, [r](const Call &call) {
        const auto pair = r.sessions.renew(call.fields().text("refreshToken"));
        if (!pair)
            throw Refusal(401, QStringLiteral("The refresh token is wrong, used or expired."));
        return Reply::json(pairOf(*pair));
    });

    r.api.post("/authentication/logout", Access::Anonymous, [r](const Call &call) {
        r.sessions.close(call.fields().text("refreshToken"));
        return Reply::done();
    });

    r.api.get("/authentication/CurrentUser", Access::SignedIn, [r](const Call &call) {
        const auto user = r.store.findUser(call.userId());
        // checkedRun() accepts a valid token even when its user is not in the store, so the
        // handler has to test for that itself.
        if (!user)
            throw Refusal::notFound(QStringLiteral("The signed-in user no longer exists."));
        // A null roleId reads as 0. When no role is found, the answer carries an empty name and an
        // empty list of routes instead of failing.
        const auto role =
            r.store.find(QStringLiteral("roles"), user->value(QLatin1String("roleId")).toInteger());
        return Reply::json(QJsonObject{
            {QStringLiteral("user"),
             Records::addressed(Records(r.store).user(*user), call.origin())},
            {QStringLiteral("role"),
             role ? role->value(QLatin1String("name")) : QJsonValue(QString())},
            {QStringLiteral("roleRoutes"),
             role ? role->value(QLatin1String("routes")) : QJsonValue(QJsonArray())},
            {QStringLiteral("isCashboxClosed"), false},
        });
    });

    // A new account has no role until an administrator grants one, so it cannot
    // sign in before that.
    r.api.post("/authentication/register", Access::Anonymous, [r](const Call &call) {
        const Fields body = call.fields();
        const QString userName = body.filledText("username");
        const QString email = body.filledText("email");
        const QString password = body.filledText("password");
        const QString name = body.filledText("name");
        const QString companyCode = body.filledText("companyCode");
        // Sign-in accepts either a user name or an e-mail address, so each new value is compared
        // with both fields of every account. A user name equal to someone's e-mail address is
        // refused too.
        if (userNamed(r.store, userName) || userNamed(r.store, email))
            throw Refusal(409, QStringLiteral("The user name or e-mail address is taken."));
        if (companyCode != r.store.company().value(QLatin1String("companyCode")).toString())
            throw Refusal::notFound(QStringLiteral("There is no company %1.").arg(companyCode));
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The login handler reads "authorized", and linkedUser() reads "confirmationToken". With
        // no warehouses listed, the product search finds nothing for this user when its warehouse
        // filter is on.
        r.store.add(usersTable, QJsonObject{
                                    {QStringLiteral("id"), id},
                                    {QStringLiteral("userName"), userName},
                                    {QStringLiteral("email"), email},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("orderNumber"), QString()},
                                    {QStringLiteral("invoiceNumber"), QString()},
                                    {QStringLiteral("creditNoteNumber"), QString()},
                                    {QStringLiteral("workstation"),
                                     body.optionalText("workstation").value_or(QString())},
                                    {QStringLiteral("emailConfirmed"), false},
                                    {QStringLiteral("confirmationToken"), oneTimeToken()},
                                    {QStringLiteral("authorized"), false},
                                    {QStringLiteral("roleId"), QJsonValue::Null},
                                    {QStringLiteral("warehouseIds"), QJsonArray()},
                                    {QStringLiteral("password"), hashed(password)},
                                });
        return Reply::done();
    });

    r.api.post("/authentication/ConfirmEmail", Access::Anonymous, [r](const Call &call) {
        const Fields body = call.fields();
        QJsonObject user = linkedUser(r.store, body, "confirmationToken");
        user.insert(QStringLiteral("emailConfirmed"), true);
        // Stores the confirmation and the removal of the token in one write, so the same link is
        // refused the second time.
        r.store.replace(usersTable, user);
        return Reply::done();
    });

    // The answer is the message to show; empty when no account has the address.
    r.api.post("/authentication/ForgotPassword", Access::Anonymous, [r](const Call &call) {
        const QString email = call.fields().filledText("email");
        auto user = userNamed(r.store, email);
        if (!user)
            return Reply::json(QString());
        // Replaces a token still pending, so only the link asked for last works.
        user->insert(QStringLiteral("resetToken"), oneTimeToken());
        r.store.replace(usersTable, *user);
        return Reply::json(
            QStringLiteral("A link to choose a new password was sent to %1.").arg(email));
    });

    r.api.post("/authentication/ResetPassword", Access::Anonymous, [r](const Call &call) {
        const Fields body = call.fields();
        QJsonObject user = linkedUser(r.store, body, "resetToken");
        // If the new password cannot be read, this throws before anything is stored, and the link
        // can be used again.
        user.insert(QStringLiteral("password"), hashed(body.filledText("password")));
        r.store.replace(usersTable, user);
        return Reply::done();
    });
}
