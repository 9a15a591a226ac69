// Signing in and out, the token refresh, the current user, registration and
// the account e-mails with their links.
#include "resources/auth/auth_routes.h"

#include "contract/account/auth_api.h"
#include "contract/api_operations.h"
#include "http/password_hash.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "http/sessions.h"
#include "http/sign_in_throttle.h"
#include "mail/account_mail.h"
#include "mail/mailer.h"
#include "resources/auth/password_rule.h"
#include "resources/drawer/drawer_day.h"
#include "resources/shared/records.h"
#include "store/account_links.h"
#include "store/rows/company_row.h"
#include "store/rows/role_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace {
using Attempt = SignInThrottle::Attempt;
const QString usersTable = QStringLiteral("users");

// The user whose user name or e-mail address this is, in any case.
std::optional<UserRow> userNamed(const Store &store, const QString &name) {
    for (const UserRow user : store.rows(usersTable)) {
        if (user.userName().compare(name, Qt::CaseInsensitive) == 0 ||
            user.email().compare(name, Qt::CaseInsensitive) == 0)
            return user;
    }
    return std::nullopt;
}

TokenModel pairOf(const Sessions::Pair &pair) {
    return {pair.token, pair.refreshToken};
}

// The user of the "email" of a mailed link of `kind` whose "token" still
// works; the token is used up.
QJsonObject linkedUser(const Store &store, const QString &email, const QString &token,
                       AccountLinks::Kind kind) {
    const auto user = userNamed(store, email);
    if (!user)
        throw Refusal::notFound(QStringLiteral("There is no user with that e-mail address."));
    QJsonObject used = user->json();
    if (!AccountLinks::opens(used, kind, token, QDateTime::currentMSecsSinceEpoch()))
        throw Refusal::badInput(
            QStringLiteral("The link is not valid, was used already or has expired."));
    AccountLinks::useUp(used, kind);
    return used;
}

// The password of a request, as every account's password must be.
const QString &acceptedPassword(const QString &password) {
    if (!PasswordRule::accepts(password))
        throw Refusal::badInput(
            QStringLiteral("A password has %1.").arg(PasswordRule::described()));
    return password;
}

// An unknown user and a wrong password get the same answer, after the same
// work: a password is hashed either way, at today's cost (PasswordHash::matches).
QJsonObject unknownUsersPassword() {
    static const QJsonObject none = PasswordHash::make(QString());
    return none;
}

// What the throttle counts a sign-in under: the account, whichever of its
// user name and e-mail address was typed; the typed name when none has it.
QString throttledName(const std::optional<UserRow> &user, const QString &typed) {
    return user ? QStringLiteral("account ") + user->userId() : typed;
}

// Whether `password` is the one `stored` was made from: worked out outside
// any transaction, off the writer (Call::outside), in its turn among the
// sign-ins at the account `counted` (a flood of guesses at one account waits
// behind the others).
bool matches(const Call &call, const QJsonObject &stored, const QString &password,
             const QString &counted) {
    const QString key = QStringLiteral("matches ") +
                        QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
    return call
        .outside(SlowWork::Hashing, key,
                 [stored, password] { return PasswordHash::matches(stored, password); },
                 {QStringLiteral("sign-in ") + counted.toCaseFolded()})
        .toBool();
}

// A new hash of `password`, made outside any transaction, once for the request's runs.
QJsonObject newPasswordHash(const Call &call, const QString &password) {
    return call
        .outside(SlowWork::Hashing, QStringLiteral("hash ") + password,
                 [password] { return QVariant(PasswordHash::make(password)); })
        .toJsonObject();
}

// The account a registration asks for; refuses a taken name or address and
// an unknown company.
QJsonObject newUser(const Store &store, const Call &call, const RegisterUserRequest &request) {
    const QString &userName = request.username;
    const QString &email = request.email;
    const QString &password = acceptedPassword(request.password);
    const QString &name = request.name;
    // The account's mails go to this address alone, and name the account as typed.
    if (!AccountMail::isSendable(email))
        throw Refusal::badInput(QStringLiteral("The e-mail address must be one plain address."));
    if (std::any_of(name.cbegin(), name.cend(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw Refusal::badInput(QStringLiteral("A name is one line of text."));
    const QString &companyCode = request.companyCode;
    if (userNamed(store, userName) || userNamed(store, email))
        throw Refusal(409, QStringLiteral("The user name or e-mail address is taken."));
    if (companyCode != CompanyRow(store.company()).companyCode())
        throw Refusal::notFound(QStringLiteral("There is no company %1.").arg(companyCode));
    return {
        {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("userName"), userName},
        {QStringLiteral("email"), email},
        {QStringLiteral("name"), name},
        {QStringLiteral("orderNumber"), QString()},
        {QStringLiteral("invoiceNumber"), QString()},
        {QStringLiteral("creditNoteNumber"), QString()},
        {QStringLiteral("workstation"), request.workstation},
        {QStringLiteral("emailConfirmed"), false},
        {QStringLiteral("authorized"), false},
        {QStringLiteral("roleId"), QJsonValue::Null},
        {QStringLiteral("warehouseIds"), QJsonArray()},
        {QStringLiteral("password"), newPasswordHash(call, password)},
        // What the account's e-mails are written in.
        {QStringLiteral("language"),
         AccountMail::codeOf(AccountMail::languageNamed(request.language)
                                 .value_or(AccountMail::languageOf(call.acceptLanguage())
                                               .value_or(AccountMail::Language::english)))},
    };
}

// The e-mail goes once the request's writes are kept, so it never names a
// token that was not stored.
void mailing(const Resources &r, const Call &call,
             const std::function<MailMessage(const QString &)> &compose) {
    if (r.mail) {
        const MailMessage message = compose(r.mail->settings().publicAddress);
        call.afterCommit([mail = r.mail, message] { mail->send(message); });
    }
}

// Refuses (429) an attempt that must still wait.
void refuseWaiting(SignInThrottle &throttle, SignInThrottle::Attempt attempt, const QString &name,
                   const QString &address, const QString &claimed = {}) {
    if (const auto wait = throttle.wait(attempt, name, address, claimed); wait.count() > 0)
        throw Refusal(429,
                      QStringLiteral("Too many attempts; try again in %1 s.").arg(wait.count()));
}
// The user's record as the program reads it, with the state of the user's
// drawer of today: "isCashboxClosed" true or false, absent while there is none.
QJsonObject withCashbox(QJsonObject current, const Store &store, const QString &userId) {
    const drawer::DrawerState state = drawer::stateOf(store, userId, QDate::currentDate());
    if (state != drawer::DrawerState::None)
        current.insert(QStringLiteral("isCashboxClosed"), state == drawer::DrawerState::Closed);
    return current;
}
} // namespace

namespace auth {

TokenModel signIn(const Resources &r, const Call &call, const LoginRequest &request) {
    const QString &name = request.username;
    const QString &password = request.password;
    const auto user = userNamed(r.store, name);
    const QString counted = throttledName(user, name);
    refuseWaiting(r.throttle, Attempt::SignIn, counted, call.address(), call.claimedAddress());
    const QJsonObject stored = user ? user->passwordHash() : unknownUsersPassword();
    const bool right = matches(call, stored, password, counted) && user;
    const bool authorized = right && user->isAuthorized();
    // A hash made at an earlier, lower cost is made again at today's.
    const QJsonObject upgraded = authorized && !PasswordHash::isCurrent(stored)
                                     ? newPasswordHash(call, password)
                                     : QJsonObject();
    // Refused from here on, the request keeps what it counted.
    if (!right) {
        r.throttle.count(Attempt::SignIn, counted, call.address(), call.claimedAddress());
        throw Refusal(401, QStringLiteral("The user name or the password is not correct."))
            .keepingWrites();
    }
    r.throttle.signedIn(counted, call.address(), call.claimedAddress());
    if (!authorized)
        throw Refusal(401, QStringLiteral("The account waits for an administrator's approval."))
            .keepingWrites();
    if (!upgraded.isEmpty()) {
        QJsonObject changed = user->json();
        changed.insert(QStringLiteral("password"), upgraded);
        r.store.replace(usersTable, changed);
    }
    return pairOf(r.sessions.open(user->userId()));
}

TokenModel refreshToken(const Resources &r, const Call &, const RefreshTokenRequest &request) {
    const auto pair = r.sessions.renew(request.refreshToken);
    // A replayed token's sign-in stays ended.
    if (!pair)
        throw Refusal(401, QStringLiteral("The refresh token is wrong, used or expired."))
            .keepingWrites();
    return pairOf(*pair);
}

// Signing out anywhere ends every sign-in of the user.
void signOut(const Resources &r, const Call &, const LogoutRequest &request) {
    if (const auto user = r.sessions.userOfRefresh(request.refreshToken))
        r.sessions.endUser(*user);
}

Reply currentUser(const Resources &r, const Call &call) {
    const auto user = r.store.findUser(call.userId());
    if (!user)
        throw Refusal::notFound(QStringLiteral("The signed-in user no longer exists."));
    const std::optional<RoleRow> role =
        r.store.find(QStringLiteral("roles"), UserRow(*user).integer("roleId"));
    // The company page shows whether its passwords are set, from this record.
    const auto secrets = Rights::holdsAny(call.granted(), {QStringLiteral("/settings/company")})
                             ? Records::Secrets::Given
                             : Records::Secrets::Left;
    return Reply::json(withCashbox(
        {
            {QStringLiteral("user"),
             Records::addressed(Records(r.store).user(*user, secrets), call.origin())},
            {QStringLiteral("role"), role ? role->value("name") : QJsonValue(QString())},
            {QStringLiteral("roleRoutes"), role ? role->value("routes") : QJsonValue(QJsonArray())},
        },
        r.store, call.userId()));
}

// A new account has no role until an administrator grants one, so it cannot
// sign in before that.
void registerAccount(const Resources &r, const Call &call, const RegisterUserRequest &request) {
    refuseWaiting(r.throttle, Attempt::Registration, QString(), call.address());
    // Every registration counts, refused or not.
    const auto count = [&] { r.throttle.count(Attempt::Registration, QString(), call.address()); };
    QJsonObject user;
    try {
        user = newUser(r.store, call, request);
    } catch (const Refusal &refusal) {
        count();
        throw refusal.keepingWrites();
    }
    count();
    const QString token = AccountLinks::issue(user, AccountLinks::Kind::Confirmation,
                                              QDateTime::currentMSecsSinceEpoch());
    r.store.add(usersTable, user);
    const UserRow added(user);
    const auto language = *AccountMail::languageNamed(added.text("language"));
    mailing(r, call, [&](const QString &publicAddress) {
        return AccountMail::confirmation(added.email(), added.text("name"), token, language,
                                         publicAddress);
    });
}

void confirmEmail(const Resources &r, const Call &, const ConfirmEmailRequest &request) {
    QJsonObject user =
        linkedUser(r.store, request.email, request.token, AccountLinks::Kind::Confirmation);
    user.insert(QStringLiteral("emailConfirmed"), true);
    r.store.replace(usersTable, user);
}

// The answer is the message to show, the same whether an account has the
// address or not: it tells nobody which addresses are known.
QString forgotPassword(const Resources &r, const Call &call, const ForgotPasswordRequest &request) {
    const QString &email = request.email;
    refuseWaiting(r.throttle, Attempt::PasswordMail, email, call.address());
    r.throttle.count(Attempt::PasswordMail, email, call.address());
    const QString answer =
        QStringLiteral("If an account has the address %1, a link to choose a new password "
                       "was sent to it.")
            .arg(email);
    const auto named = userNamed(r.store, email);
    if (!named)
        return answer;
    QJsonObject user = named->json();
    const QString token =
        AccountLinks::issue(user, AccountLinks::Kind::Reset, QDateTime::currentMSecsSinceEpoch());
    r.store.replace(usersTable, user);
    const auto language = AccountMail::languageOf(call.acceptLanguage())
                              .value_or(AccountMail::languageNamed(named->text("language"))
                                            .value_or(AccountMail::Language::english));
    // To the address the account has, not the one typed (a user name works too).
    const QString address = named->email();
    mailing(r, call, [&](const QString &publicAddress) {
        return AccountMail::passwordReset(address, token, language, publicAddress);
    });
    return answer;
}

void resetPassword(const Resources &r, const Call &call, const ResetPasswordRequest &request) {
    const QString &password = acceptedPassword(request.password);
    QJsonObject user = linkedUser(r.store, request.email, request.token, AccountLinks::Kind::Reset);
    user.insert(QStringLiteral("password"), newPasswordHash(call, password));
    r.store.replace(usersTable, user);
    // Whoever held the old password is signed out everywhere.
    r.sessions.endUser(UserRow(user).userId());
}

} // namespace auth

void addAuthRoutes(Routes &routes) {
    routes.add(AuthApi::login, auth::signIn);
    routes.add(AuthApi::refreshToken, auth::refreshToken);
    routes.add(AuthApi::logout, auth::signOut);
    routes.add(api("GET /authentication/CurrentUser"), auth::currentUser);
    routes.add(AuthApi::register_, auth::registerAccount);
    routes.add(AuthApi::confirmEmail, auth::confirmEmail);
    routes.add(AuthApi::forgotPassword, auth::forgotPassword);
    routes.add(AuthApi::resetPassword, auth::resetPassword);
}
