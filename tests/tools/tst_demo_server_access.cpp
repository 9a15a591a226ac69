/*
 * Runs demo servers and checks, through raw HTTP requests, who is let in, when a sign-in ends and
 * when repeated attempts must wait. initTestCase writes a seed with two prepared reset links,
 * starts the shared server from it and keeps an administrator's token that later requests reuse.
 * Qt Test runs the slots in the order of declaration, and the shared server keeps its state
 * between them: a test that alters an account either restores it or stands after the tests that
 * need the old state. Registrations and mailed links use a second server, started on first use
 * with its database and outbox on disk. Tests that would make an address wait early on start a
 * server of their own.
 */
#include "demo_server_calls.h"
#include "demo_server_process.h"
#include "raw_exchange.h"
#include "sample_picture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DemoServerCalls;

namespace {
// The two tokens of one sign-in. Both are empty when the server refused it, which the tests use as
// the sign of a refusal.
struct Pair {
    QString token;
    QString refreshToken;
};

// The ids of the sample shop's users `cajero` and `mesero`, for the calls that name a user by id.
// They must match the seed file, since nothing here looks them up.
const QString cajeroId = QStringLiteral("8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02");
const QString meseroId = QStringLiteral("8f3c2a10-0004-4c1e-9a51-3d2b7e6f0a04");

QByteArray loginBody(const QString &user, const QString &password) {
    return json({{"username", user}, {"password", password}});
}

// A new account's registration, from the form.
QJsonObject registration(const QString &userName, const QString &email, const QString &password,
                         const QString &name = QStringLiteral("Nueva Cajera")) {
    // The fields that are fixed here are ones the server accepts, as the row answered with 200
    // shows, so a refused row is refused for the field it varies.
    return {{"username", userName}, {"email", email},          {"password", password},
            {"name", name},         {"workstation", "Caja 3"}, {"companyCode", "EJIDO"},
            {"language", "es"}};
}

// The token of the link of `page` in the e-mail of `kind` ("confirm", "reset")
// to `email` in `folder`; empty when there is none.
QString mailedToken(const QString &folder, const QString &kind, const QString &email,
                    const QString &page) {
    const QStringList mails =
        QDir(folder).entryList({"*-" + kind + "-" + email + ".eml"}, QDir::Files, QDir::Name);
    // Exactly one mail is wanted. None yet and more than one both give an empty token, so a caller
    // can poll until the mail is there and never takes an older link by mistake.
    if (mails.size() != 1)
        return {};
    QFile file(QDir(folder).filePath(mails.first()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The headers end at the first empty line, so the body begins 4 bytes after the start of
    // "\r\n\r\n". It is Base64, and fromBase64 skips the line breaks inside it.
    const QByteArray eml = file.readAll();
    const QString text =
        QString::fromUtf8(QByteArray::fromBase64(eml.mid(eml.indexOf("\r\n\r\n") + 4)));
    const QRegularExpression link(QStringLiteral("kelo://%1\\?token=([^&\\s]+)").arg(page));
    return QUrl::fromPercentEncoding(link.match(text).captured(1).toLatin1());
}

// A request from the till `address`, as a reverse proxy forwards it.
QList<std::pair<QByteArray, QByteArray>> from(const QByteArray &address) {
    return {{"X-Forwarded-For", address}};
}
} // namespace

// Who gets into the demo server and for how long: sign-ins that end with the
// account's right to them, and the throttle of anonymous attempts per client.
class TestDemoServerAccess : public QObject {
    Q_OBJECT
private:
    // Holds the seed, the accounts database and the outbox. It is declared before the two servers
    // because members are destroyed in reverse order: the directory is removed only after the
    // process objects are gone.
    QTemporaryDir _folder;
    // The server shared by the tests that need no other. It runs without `--trusted-proxy`, so a
    // forwarded address is not taken as the client's, and what one test does to its accounts stays
    // for the next.
    std::unique_ptr<DemoServerProcess> _server;
    // The administrator's access token on `_server`, taken once in initTestCase. A test that signs
    // `admin` out, changes its role or resets its password would break the later tests that send
    // it.
    QString _admin;
    // A server of the account tests' own, its data and outbox in `_folder`,
    // behind a proxy, so that each registration comes from a till of its own.
    std::unique_ptr<DemoServerProcess> _accounts;

    // Also read directly by the reset link test, which searches the database file for the token.
    QString accountsData() const { return _folder.filePath(QStringLiteral("accounts.db")); }
    QString accountsOutbox() const { return _folder.filePath(QStringLiteral("outbox")); }
    // Starts the server on the first call and returns the same one afterwards, so the tests using
    // it may also run alone. A failed start is only warned about: QVERIFY returns without a value
    // and cannot be used in a function that returns a reference.
    DemoServerProcess &accounts() {
        if (!_accounts) {
            _accounts = std::make_unique<DemoServerProcess>(
                QStringList{"--data", accountsData(), "--outbox", accountsOutbox(),
                            "--trusted-proxy", "127.0.0.1"});
            if (!_accounts->start())
                qWarning() << _accounts->errors();
        }
        return *_accounts;
    }

    // Asks `_server` only. Keys missing from the answer read as empty strings, so a refused
    // sign-in gives an empty Pair instead of failing the test here. This name hides
    // DemoServerCalls::signIn inside the class, so that one must be called with its namespace.
    Pair signIn(const QString &user, const QString &password) const {
        const QJsonObject answer =
            rawExchange("POST", _server->api("/authentication/login"), loginBody(user, password))
                .json();
        return {answer.value("token").toString(), answer.value("refreshToken").toString()};
    }
    // Gives the status alone: 200 while the access token is good, 401 once its sign-in has ended.
    int currentUser(const QString &token) const {
        return rawExchange("GET", _server->api("/authentication/CurrentUser"), {}, token).status;
    }
    // Sends an empty access token, so the refresh token alone decides. A call that succeeds uses
    // that token up and drops the new pair, so call it on tokens that are expected to be refused.
    int refresh(const QString &refreshToken) const {
        return rawExchange("POST", _server->api("/authentication/refreshToken"),
                           json({{"token", ""}, {"refreshToken", refreshToken}}))
            .status;
    }
    // Neither token of `pair` lets anyone in any more.
    void verifyEnded(const Pair &pair) const {
        // The access token goes first, because presenting a refresh token can itself end a sign-in
        // and would then hide an access token that was still good. A failed comparison leaves only
        // this helper; the calling test is marked as failed but runs on.
        QCOMPARE(currentUser(pair.token), 401);
        QCOMPARE(refresh(pair.refreshToken), 401);
    }
    // Sends the request as the administrator, so it works only after initTestCase has filled
    // `_admin`.
    int post(const QString &path, const QJsonObject &body) const {
        return rawExchange("POST", _server->api(path), json(body), _admin).status;
    }

    // The sample shop whose cashier has asked for a new password (the mailed link's token).
    QString seedWithResetLink() {
        // KELO_DEMO_SEED has to be a string literal set by the build, as QStringLiteral takes
        // nothing else. Any file that cannot be opened makes the result empty, which initTestCase
        // checks before it starts the server.
        QFile sample(QStringLiteral(KELO_DEMO_SEED));
        if (!sample.open(QIODevice::ReadOnly))
            return {};
        QJsonObject seed = QJsonDocument::fromJson(sample.readAll()).object();
        QJsonArray users = seed["users"].toArray();
        // The array, and each user taken from it, is a copy. A changed user has to be put back
        // with replace, and the array put back into `seed`, or the links would be missing from the
        // written file.
        for (qsizetype i = 0; i < users.size(); ++i) {
            QJsonObject user = users.at(i).toObject();
            // Kept in clear, as an earlier version kept it: the server hashes it.
            if (user["userName"] == "cajero")
                user["resetToken"] = "enlace-de-prueba";
            // Hashed as the server keeps it, and an hour past.
            if (user["userName"] == "mesero") {
                // Only the hash goes into the seed; resetLinksAreKeptHashedAndTakeTheRule sends
                // the clear text `enlace-vencido` that belongs to it.
                user["resetTokenHash"] = QString::fromLatin1(
                    QCryptographicHash::hash("enlace-vencido", QCryptographicHash::Sha256).toHex());
                // The expiry lies 1000 ms before now, so the link is out of time before the server
                // even starts. With links that last an hour, it stands for one asked for an hour
                // and a second ago.
                user["resetExpiresMs"] = QDateTime::currentMSecsSinceEpoch() - 1000;
            }
            users.replace(i, user);
        }
        seed["users"] = users;
        const QString path = _folder.filePath(QStringLiteral("seed.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The QFile is closed, and its buffer written out, when it goes out of scope at the
        // return, so the server finds the whole file at this path.
        file.write(QJsonDocument(seed).toJson());
        return path;
    }

private Q_SLOTS:
    // Runs once before the tests. When a check fails here, Qt Test runs none of them, so they can
    // rely on the server and on `_admin`.
    void initTestCase() {
        const QString seed = seedWithResetLink();
        QVERIFY(!seed.isEmpty());
        _server = std::make_unique<DemoServerProcess>(QStringList{QStringLiteral("--seed"), seed,
                                                                  QStringLiteral("--company-mode"),
                                                                  QStringLiteral("erp")});
        QVERIFY(_server->start());
        _admin = signIn("admin", "Admin-2026").token;
        QVERIFY(!_admin.isEmpty());
    }

    // The company's passwords reach only who edits the company, through the
    // current user's record (its page shows whether they are set); never a
    // list, never anyone else. A company saved with an empty password keeps it.
    void theCompanysSecretsReachOnlyItsEditors() {
        // The first password has to be in the company's record from the start, as nothing here
        // sets it; the second is stored by the upload below.
        const QString secrets[] = {QStringLiteral("Erp-Demo-2026"), QStringLiteral("Firma-2026")};
        // The file travels as Base64, a space and its extension, the same form as the photo in
        // voucherPicturesNeedTheirKey.
        QCOMPARE(post("/companies/uploadDigitalSignature",
                      {{"electronicSignatureName", "firma.p12"},
                       {"electronicSignatureFile",
                        QString::fromLatin1(QByteArray("\x30\x82\x01\x02").toBase64()) + " p12"},
                       {"electronicSignaturePassword", secrets[1]}}),
                 200);
        // Saved with an empty `wsPassword` before anything is read, so finding the first secret in
        // the administrator's record also shows that the stored one was kept.
        QCOMPARE(post("/companies/update", {{"name", "Cafetería El Ejido"}, {"wsPassword", ""}}),
                 200);
        const QString me = _server->api("/authentication/CurrentUser");
        const QString admins = rawExchange("GET", me, {}, _admin).text();
        // The administrator must see both secrets. This shows that the searched texts are what the
        // server would send, without which their absence below would prove nothing.
        for (const QString &secret : secrets)
            QVERIFY2(admins.contains(secret), qPrintable(secret));
        const QStringList others{signIn("cocina", "Cocina-2026").token,
                                 signIn("mesero", "Mesero-2026").token};
        // The status is checked before the text: an error answer would not contain the secrets
        // either and would pass unnoticed.
        for (const QString &token : others) {
            const RawAnswer answer = rawExchange("GET", me, {}, token);
            QCOMPARE(answer.status, 200);
            for (const QString &secret : secrets)
                QVERIFY2(!answer.text().contains(secret), qPrintable(secret));
        }
        // Asked with the administrator's token, so these lists must leave the passwords out even
        // for someone who may read them elsewhere.
        const QList<std::pair<QByteArray, QString>> lists{
            {"GET", "/companies/get"},
            {"GET", "/authentication/UsersActivation"},
            {"GET", "/Roles/GetUsersRoles"},
            {"POST", "/DrawerBalance/GetBalance"}};
        for (const auto &[verb, path] : lists) {
            const RawAnswer answer = rawExchange(verb, _server->api(path), "{}", _admin);
            QCOMPARE(answer.status, 200);
            for (const QString &secret : secrets)
                QVERIFY2(!answer.text().contains(secret), qPrintable(path));
        }
    }

    // What anyone may send without signing in is bounded, and checked.
    void anonymousWritesAreBounded_data() {
        // Each row is one request that must be refused with 422. It should be wrong in one point
        // only, so that the refusal can be put down to that point.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        const QString long3MB(3 * 1024 * 1024, u'a');
        QTest::newRow("a server address of 3 MB")
            << "/companies/updateApiUrl"
            << QJsonObject{{"companyCode", "EJIDO"}, {"apiUrl", "https://" + long3MB}};
        QTest::newRow("a server address that is no web address")
            << "/companies/updateApiUrl"
            << QJsonObject{{"companyCode", "EJIDO"}, {"apiUrl", "javascript:alert(1)"}};
        QTest::newRow("a server address without its company code")
            << "/companies/updateApiUrl" << QJsonObject{{"apiUrl", "https://tienda.example"}};
        // Values of another JSON type must be refused, not turned into text or taken as missing;
        // the rows with a numeric password, refresh token or language and the one with a list
        // check the same elsewhere.
        QTest::newRow("a company code as a number")
            << "/companies/updateApiUrl"
            << QJsonObject{{"companyCode", 1234}, {"apiUrl", "https://tienda.example"}};
        QTest::newRow("a company code past its length")
            << "/companies/updateApiUrl"
            << QJsonObject{{"companyCode", QString(61, u'E')},
                           {"apiUrl", "https://tienda.example"}};
        QTest::newRow("a blank server address")
            << "/companies/updateApiUrl" << QJsonObject{{"companyCode", "EJIDO"}, {"apiUrl", " "}};
        // The password is the administrator's real one, so the missing user is the only reason to
        // refuse.
        QTest::newRow("a sign-in without its user")
            << "/authentication/login" << QJsonObject{{"password", "Admin-2026"}};
        QTest::newRow("a sign-in's password as a number")
            << "/authentication/login" << QJsonObject{{"username", "admin"}, {"password", 2026}};
        QTest::newRow("a sign-in's user past its length")
            << "/authentication/login"
            << QJsonObject{{"username", QString(251, u'u')}, {"password", "Admin-2026"}};
        QTest::newRow("a refresh without its token")
            << "/authentication/refreshToken" << QJsonObject{{"token", ""}};
        QTest::newRow("a refresh token as a number")
            << "/authentication/refreshToken" << QJsonObject{{"token", ""}, {"refreshToken", 7}};
        QTest::newRow("a sign-out's token as a list")
            << "/authentication/logout" << QJsonObject{{"refreshToken", QJsonArray{"a"}}};
        QTest::newRow("a confirmation without its token")
            << "/authentication/ConfirmEmail" << QJsonObject{{"email", "admin@example.com"}};
        // 245 letters and the 6 characters of `@x.com` make 251, the same length as the user name
        // that is too long for a sign-in.
        QTest::newRow("a recovery's address past its length")
            << "/authentication/ForgotPassword"
            << QJsonObject{{"email", QString(245, u'a') + "@x.com"}};
        QTest::newRow("a reset without its password")
            << "/authentication/ResetPassword"
            << QJsonObject{{"email", "admin@example.com"}, {"token", "abc"}};
        QTest::newRow("a registration's workstation past its length")
            << "/authentication/register" << QJsonObject{{"username", "puesto"},
                                                         {"email", "puesto@example.com"},
                                                         {"password", "Clave-2026"},
                                                         {"name", "Puesto Largo"},
                                                         {"workstation", QString(61, u'w')},
                                                         {"companyCode", "EJIDO"},
                                                         {"language", "es"}};
        QTest::newRow("a registration's language as a number")
            << "/authentication/register" << QJsonObject{{"username", "idioma"},
                                                         {"email", "idioma@example.com"},
                                                         {"password", "Clave-2026"},
                                                         {"name", "Idioma Raro"},
                                                         {"workstation", "caja"},
                                                         {"companyCode", "EJIDO"},
                                                         {"language", 3}};
        // 1024 * 1024 is 1,048,576 characters in one field, with the others kept ordinary.
        QTest::newRow("a name of a megabyte") << "/authentication/register"
                                              << QJsonObject{{"username", "largo"},
                                                             {"email", "largo@example.com"},
                                                             {"password", "Clave-2026"},
                                                             {"name", QString(1024 * 1024, u'n')},
                                                             {"workstation", "workstation"},
                                                             {"companyCode", "EJIDO"},
                                                             {"language", "es"}};
    }
    void anonymousWritesAreBounded() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        // Sent without a token, since these are requests the server takes from anyone.
        QCOMPARE(rawExchange("POST", _server->api(path), json(body)).status, 422);
        // Read back after every row, because a refusal must also leave nothing stored. The
        // comparison wants an explicit null: a missing `apiUrl` reads as undefined, which is not
        // equal to null, so an error answer fails here too. No earlier test may set an address on
        // the shared server.
        const QJsonObject company =
            rawExchange("GET", _server->api("/authentication/CurrentUser"), {}, _admin)
                .json()
                .value("user")["company"]
                .toObject();
        QCOMPARE(company["apiUrl"], QJsonValue(QJsonValue::Null));
    }

    // The server-address dialog is asked before any sign-in: a wrong company
    // code is answered as an unknown one (404), and guesses from one address
    // wait after a few, as wrong passwords do.
    void companyCodesAreGuessedSlowly() {
        // A server of its own, because the test ends with its address made to wait, which would
        // disturb later requests to the shared one.
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString update = server.api("/companies/updateApiUrl");
        const auto sent = [&](const QString &code) {
            return rawExchange("POST", update,
                               json({{"companyCode", code}, {"apiUrl", "https://tienda.example"}}))
                .status;
        };
        QCOMPARE(sent("NOPE1234"), 404);
        // An empty code is a malformed request and gets 422, while a well-formed wrong one gets
        // 404.
        QCOMPARE(sent(""), 422);
        // Starts at 404 so that the loop is entered, and stops at the first other answer. Up to 30
        // different codes are tried; if all get 404, or another status comes first, the comparison
        // with 429 fails.
        int status = 404;
        for (int attempt = 0; attempt < 30 && status == 404; ++attempt)
            status = sent(QStringLiteral("GUESS%1").arg(attempt));
        QCOMPARE(status, 429);
        // The right code waits too, from that address: the wait is the address's.
        QCOMPARE(sent("EJIDO"), 429);
    }

    // A voucher's picture (a card slip, a cheque) is served at the address the
    // payment gives, which no one can guess from the payment's number.
    void voucherPicturesNeedTheirKey() {
        // Any small valid PNG will do; 8 by 8 pixels keep the request short.
        const QByteArray png = samplePng(QSize(8, 8));
        // Paid by the cashier with the sample's password, so this has to run before
        // aPasswordResetEndsEverySignIn changes it. Client 5 and product 1 are expected in the
        // sample shop.
        const RawAnswer paid = rawExchange(
            "POST", _server->api("/invoices/create"),
            json({{"clientId", 5},
                  {"products",
                   QJsonArray{QJsonObject{
                       {"productId", 1}, {"quantity", 1}, {"price", 1.5}, {"discount", 0}}}},
                  {"paymentType", "Check"},
                  {"documentNumber", "000123"},
                  {"photo", QString::fromLatin1(png.toBase64()) + " png"},
                  {"valuePaid", 100.0},
                  {"orderIds", QJsonArray()}}),
            signIn("cajero", "Cajero-2026").token);
        QCOMPARE(paid.status, 200);
        // The answer's `photo` is the address of the stored picture, complete with its key, and no
        // longer the Base64 text that was sent.
        const QString address = paid.json()["photo"].toString();
        QVERIFY2(address.contains(QStringLiteral("?key=")), qPrintable(address));
        // None of these four requests carries a token, so the key alone opens the picture.
        QCOMPARE(rawExchange("GET", address).status, 200);
        // Cuts the query off, leaving the address without its key. That, a made-up key and a plain
        // number must all get 404, which does not tell whether a picture exists there.
        const QString bare = address.left(address.indexOf(u'?'));
        QCOMPARE(rawExchange("GET", bare).status, 404);
        QCOMPARE(rawExchange("GET", bare + QStringLiteral("?key=0123456789")).status, 404);
        QCOMPARE(rawExchange("GET", _server->api("/pictures/vouchers/1")).status, 404);
    }

    void deauthorisationEndsEverySignIn() {
        // Two sign-ins of one user, to show that the change reaches all of them and not just the
        // latest. One is checked as good beforehand, so the 401 later is the effect of the change.
        const Pair till = signIn("cajero", "Cajero-2026");
        const Pair office = signIn("cajero", "Cajero-2026");
        QCOMPARE(currentUser(till.token), 200);
        QCOMPARE(
            post("/authentication/AuthorizeUser", {{"userId", cajeroId}, {"isAuthorized", false}}),
            200);
        verifyEnded(till);
        verifyEnded(office);
        // Gives the right back, as later tests sign the cashier in again. The last check shows
        // that a new sign-in then works.
        QCOMPARE(
            post("/authentication/AuthorizeUser", {{"userId", cajeroId}, {"isAuthorized", true}}),
            200);
        QCOMPARE(currentUser(signIn("cajero", "Cajero-2026").token), 200);
    }

    // Another role ends the sign-ins; choosing the role the user has does not.
    void aRoleTakenAwayEndsEverySignIn() {
        Pair kept = signIn("mesero", "Mesero-2026");
        // Role 2 is the one the waiter has in the sample, so this call changes nothing and the
        // sign-in must outlive it. Role 3 below is a real change.
        QCOMPARE(post("/Roles/AddUserToRole", {{"userId", meseroId}, {"roleId", 2}}), 200);
        QCOMPARE(currentUser(kept.token), 200);
        QCOMPARE(post("/Roles/AddUserToRole", {{"userId", meseroId}, {"roleId", 3}}), 200);
        verifyEnded(kept);
        // Puts the waiter's first role back for the tests that follow on the same server.
        QCOMPARE(post("/Roles/AddUserToRole", {{"userId", meseroId}, {"roleId", 2}}), 200);
    }

    void aPasswordResetEndsEverySignIn() {
        const Pair before = signIn("cajero", "Cajero-2026");
        QCOMPARE(currentUser(before.token), 200);
        // Uses the token that seedWithResetLink put into the seed, and sends no access token: the
        // mailed link stands in for the sign-in. From here on the cashier's password on the shared
        // server is `Nueva-Clave-2026`, so tests that need the old one must stand above.
        QCOMPARE(rawExchange("POST", _server->api("/authentication/ResetPassword"),
                             json({{"email", "cajero@cafeteria-el-ejido.example"},
                                   {"token", "enlace-de-prueba"},
                                   {"password", "Nueva-Clave-2026"}}))
                     .status,
                 200);
        verifyEnded(before);
        QVERIFY(signIn("cajero", "Cajero-2026").token.isEmpty());
        QCOMPARE(currentUser(signIn("cajero", "Nueva-Clave-2026").token), 200);
    }

    // One rule for every password (8 to 128 characters, as the new shop's
    // administrator's), and an address the account's mails can go to alone.
    void registrationsTakeOneRule_data() {
        // Each row registers a different user name, so no row can be refused as a repeat of
        // another. `Clave-7` has 7 characters and `Clave-26` has 8, the two sides of the lower
        // limit.
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("a password of one character")
            << registration("una", "una@cafe.example", "x") << 422;
        QTest::newRow("a password of seven")
            << registration("siete", "siete@cafe.example", "Clave-7") << 422;
        QTest::newRow("a password past 128")
            << registration("larga", "larga@cafe.example", QString(129, u'a')) << 422;
        // In a mail's header a line break starts a new header, so an address that holds one could
        // add recipients of its own.
        QTest::newRow("an address with a second header")
            << registration("cabecera", "ana@cafe.example\r\nBcc: todos@cafe.example", "Clave-2026")
            << 422;
        QTest::newRow("a list of addresses")
            << registration("lista", "ana@cafe.example, luis@cafe.example", "Clave-2026") << 422;
        QTest::newRow("a name of two lines")
            << registration("renglones", "renglones@cafe.example", "Clave-2026",
                            "Ana\nVisit http://evil.example/")
            << 422;
        QTest::newRow("a password of eight")
            << registration("ocho", "ocho@cafe.example", "Clave-26") << 200;
    }
    void registrationsTakeOneRule() {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        static int till = 0;
        const RawAnswer answer =
            rawExchange("POST", accounts().api("/authentication/register"), json(body), {},
                        from("198.51.100." + QByteArray::number(++till)));
        QCOMPARE(answer.status, status);
        // A refusal has to say something to the user and must not leave a mail in the outbox under
        // that user name.
        if (status != 200) {
            QVERIFY(!answer.text().isEmpty());
            QVERIFY(QDir(accountsOutbox())
                        .entryList({"*-" + body["username"].toString() + "*"}, QDir::Files)
                        .isEmpty());
        }
    }

    // A password mail's link is kept hashed, works once for an hour, and the
    // new password keeps the rule; a link past its hour opens nothing.
    void resetLinksAreKeptHashedAndTakeTheRule() {
        // This account exists on the second server because it starts with the sample's users; the
        // address .200 is clear of the tills that registrationsTakeOneRule counts up.
        const QString email = QStringLiteral("cocina@cafeteria-el-ejido.example");
        QCOMPARE(rawExchange("POST", accounts().api("/authentication/ForgotPassword"),
                             json({{"email", email}}), {}, from("198.51.100.200"))
                     .status,
                 200);
        QString token;
        // The macro evaluates the whole condition again until it holds, and the assignment inside
        // keeps the last token read. The mail may be written after the answer has come, and until
        // then mailedToken gives an empty string, which the length check rejects.
        QTRY_VERIFY(
            (token = mailedToken(accountsOutbox(), "reset", email, "resetPassword")).size() > 20);
        // Neither the database nor its log holds the token.
        for (const QString &file : {accountsData(), accountsData() + "-wal"}) {
            // With a write-ahead log, SQLite keeps recent changes in the `-wal` file before they
            // reach the database, so looking at the database alone could miss the token. A file
            // that cannot be opened is passed over.
            QFile data(file);
            if (data.open(QIODevice::ReadOnly))
                QVERIFY2(!data.readAll().contains(token.toLatin1()), qPrintable(file));
        }
        const QString reset = accounts().api("/authentication/ResetPassword");
        // The order of the four resets matters. The right token with a password that is too short
        // comes first, then a wrong token; neither may use the link up, because the third request
        // must still succeed with it. The fourth repeats the token with a valid password, so only
        // its earlier use can explain the 422.
        QCOMPARE(rawExchange("POST", reset,
                             json({{"email", email}, {"token", token}, {"password", "x"}}))
                     .status,
                 422);
        QCOMPARE(
            rawExchange("POST", reset,
                        json({{"email", email}, {"token", "otro"}, {"password", "Cocina-2027"}}))
                .status,
            422);
        QCOMPARE(
            rawExchange("POST", reset,
                        json({{"email", email}, {"token", token}, {"password", "Cocina-2027"}}))
                .status,
            200);
        QCOMPARE(
            rawExchange("POST", reset,
                        json({{"email", email}, {"token", token}, {"password", "Cocina-2028"}}))
                .status,
            422);
        // Needs the namespace: the member signIn would ask `_server`, where this password was
        // never changed.
        QVERIFY(!DemoServerCalls::signIn(accounts(), "cocina", "Cocina-2027").isEmpty());

        // The sample's waiter asked for one over an hour ago.
        QCOMPARE(rawExchange("POST", _server->api("/authentication/ResetPassword"),
                             json({{"email", "mesero@cafeteria-el-ejido.example"},
                                   {"token", "enlace-vencido"},
                                   {"password", "Nueva-Clave-2026"}}))
                     .status,
                 422);
        // The refused link must also leave the old password in force.
        QVERIFY(!signIn("mesero", "Mesero-2026").token.isEmpty());
    }

    void signingOutEndsEverySignInOfTheUser() {
        // Signing out sends one refresh token and no access token, yet must end both of the
        // waiter's sign-ins. The administrator's has to stay good, since the sign-out belongs to
        // one user.
        const Pair one = signIn("mesero", "Mesero-2026");
        const Pair two = signIn("mesero", "Mesero-2026");
        const Pair someoneElse = signIn("admin", "Admin-2026");
        QCOMPARE(rawExchange("POST", _server->api("/authentication/logout"),
                             json({{"refreshToken", one.refreshToken}}))
                     .status,
                 200);
        verifyEnded(one);
        verifyEnded(two);
        QCOMPARE(currentUser(someoneElse.token), 200);
    }

    // A refresh token used twice was copied: its sign-in ends for both holders.
    void aReplayedRefreshTokenEndsItsSignIn() {
        const Pair stolen = signIn("mesero", "Mesero-2026");
        // Sent directly and not through refresh(), which gives only the status: the new pair is
        // needed for the checks below.
        const QJsonObject renewed =
            rawExchange("POST", _server->api("/authentication/refreshToken"),
                        json({{"token", ""}, {"refreshToken", stolen.refreshToken}}))
                .json();
        const Pair rightful{renewed["token"].toString(), renewed["refreshToken"].toString()};
        // Checked before the replay, so that the end of the renewed pair is known to come from the
        // second use of the old token and not from the renewal.
        QCOMPARE(currentUser(rightful.token), 200);
        QCOMPARE(refresh(stolen.refreshToken), 401);
        verifyEnded(rightful);
    }

    // Behind a trusted proxy each till has its own address: wrong passwords
    // typed at one till do not shut the administrator out at another. Without
    // the option the header is not believed: a till's claimed address keeps
    // its mistakes apart from the others', but making addresses up gains a
    // guesser only the few more guesses its account's count across every
    // address allows.
    void tillsBehindAProxyAreThrottledApart() {
        DemoServerProcess proxied({QStringLiteral("--trusted-proxy"), QStringLiteral("127.0.0.1")});
        QVERIFY(proxied.start());
        const QString login = proxied.api("/authentication/login");
        // Wrong passwords at one till until it must wait long enough for the
        // checks below, however slowly they run.
        const auto tillWaits = [&] {
            // Reads the remaining seconds from the text of the refusal: "in 4 s" is not enough and
            // another wrong password follows, "in 12 s" is. An answer without such a text captures
            // nothing, which counts as 0.
            static const QRegularExpression seconds(QStringLiteral("in (\\d+) s"));
            const RawAnswer answer = rawExchange("POST", login, loginBody("admin", "adivinanza"),
                                                 {}, from("203.0.113.7"));
            return answer.status == 429 && seconds.match(answer.text()).captured(1).toInt() >= 8;
        };
        // Qt Test calls tillWaits again and again for up to 60 seconds, and each call is one more
        // wrong password from 203.0.113.7.
        QTRY_VERIFY_WITH_TIMEOUT(tillWaits(), 60000);
        // The right password passes from another till at once, and in the next check still waits
        // at the till that made the mistakes. Both must run within the 8 seconds secured above.
        QCOMPARE(
            rawExchange("POST", login, loginBody("admin", "Admin-2026"), {}, from("203.0.113.8"))
                .status,
            200);
        QCOMPARE(
            rawExchange("POST", login, loginBody("admin", "Admin-2026"), {}, from("203.0.113.7"))
                .status,
            429);

        const QString direct = _server->api("/authentication/login");
        int status = 0;
        for (int attempt = 0; attempt < 16 && status != 429; ++attempt)
            status = rawExchange("POST", direct, loginBody("nadie", "adivinanza"), {},
                                 from(QByteArray::number(attempt + 1) + ".0.0.1"))
                         .status;
        QCOMPARE(status, 429);
    }

    // Known and unknown addresses get the same answer; a flood of mails to one
    // address waits.
    void passwordMailsTellNothingAndAreThrottled() {
        const QString forgot = _server->api("/authentication/ForgotPassword");
        const RawAnswer known =
            rawExchange("POST", forgot, json({{"email", "admin@cafeteria-el-ejido.example"}}));
        const RawAnswer unknown =
            rawExchange("POST", forgot, json({{"email", "nadie@example.com"}}));
        QCOMPARE(known.status, 200);
        QCOMPARE(unknown.status, 200);
        // Each text may repeat the address it was asked for, so both addresses are replaced by "@"
        // before comparing. Any other difference would tell whether the account exists.
        QCOMPARE(known.text().replace("admin@cafeteria-el-ejido.example", "@"),
                 unknown.text().replace("nadie@example.com", "@"));
        // The flood goes to the address without an account, so the limit must hold for unknown
        // addresses as well; otherwise the 429 itself would give away the known ones.
        int status = 0;
        for (int attempt = 0; attempt < 16 && status != 429; ++attempt)
            status = rawExchange("POST", forgot, json({{"email", "nadie@example.com"}})).status;
        QCOMPARE(status, 429);
    }

    // User name and e-mail differ each time, so the client's address is what the attempts have in
    // common. It stands last because a waiting address could get 429 where the registrations of
    // anonymousWritesAreBounded expect 422.
    void registrationsAreThrottled() {
        const QString registration = _server->api("/authentication/register");
        int status = 0;
        for (int attempt = 0; attempt < 16 && status != 429; ++attempt)
            status =
                rawExchange("POST", registration,
                            json({{"username", QStringLiteral("nuevo%1").arg(attempt)},
                                  {"email", QStringLiteral("nuevo%1@example.com").arg(attempt)},
                                  {"password", "Clave-2026"},
                                  {"name", "Nuevo Usuario"},
                                  {"workstation", "workstation"},
                                  {"companyCode", "EJIDO"},
                                  {"language", "es"}}))
                    .status;
        QCOMPARE(status, 429);
    }
};

// Supplies main() and runs the class. As the class is declared in a source file and not in a
// header, the moc output included after it is what defines its Q_OBJECT members.
QTEST_MAIN(TestDemoServerAccess)
#include "tst_demo_server_access.moc"
