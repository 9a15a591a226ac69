/*
 * Sends raw HTTP requests to a demo server process and checks the status codes and JSON it answers
 * on its role, user, activation and photo routes. Both tokens are taken once at the start and
 * passed along with the requests, so a check chooses who is asking by choosing the token. The
 * data-driven slots cover refusals: 403 when the cashier's role does not allow a call, and 404,
 * 422 or 423 when an allowed caller sends something unacceptable. The slots share one server and
 * run in declaration order, so those that store a photo, change the cashier's role or lock a user
 * out come after the ones that need the sample's state.
 */
#include "demo_server_calls.h"
#include "demo_server_process.h"
#include "raw_exchange.h"

#include <QJsonArray>
#include <QTest>

using namespace DemoServerCalls;
using namespace Qt::Literals::StringLiterals;

namespace {
// Must be the id of the user who signs in as "cajero": the role test assigns by this id and then
// looks for the result in that user's sign-in.
const QString cashierId = QStringLiteral("8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02");
// A picture small enough to keep in the source; the same bytes serve as the accepted photo, as the
// wrongly labelled one and as the start of the oversized one.
const QByteArray onePixelPng =
    QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
                           "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

// Wraps each path in an object as the role routes expect it: "/settings" becomes {"route":
// "/settings"}. It takes text only, so a row needing a route of another type builds its array by
// hand.
QJsonArray routes(const QStringList &paths) {
    QJsonArray list;
    for (const QString &path : paths)
        list.append(QJsonObject{{"route", path}});
    return list;
}

// A value that is no array gives an empty list and an entry that is no text gives an empty string,
// so a malformed answer shows up as a failed comparison rather than a crash.
QStringList texts(const QJsonValue &value) {
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        list << entry.toString();
    return list;
}

// A complete body for UpdateUser. The refusal rows start from it and spoil a single key, so it has
// to stay acceptable as a whole, or those rows would be refused for another reason than the one
// they name.
QJsonObject profile(const QString &userName, const QString &name) {
    return {{"Name", name},
            {"Email", ""},
            {"Username", userName},
            {"Workstation", "CAJA-09"},
            // The cashier's numbering as the sample shop has it: only who keeps
            // the users' data may change it.
            {"OrderNumber", "001-002-000000012"},
            {"InvoiceNumber", "001-002-000000000"},
            {"CreditNoteNumber", "001-002-000000000"},
            {"Company", ""},
            {"CompanyRUC", ""},
            {"EmissionPointAddress", "Quito"},
            {"autoPrint", true},
            {"restaurantMode", false},
            {"disableAutoDocsView", false},
            {"printerName", "Caja"}};
}

// Encodes whatever bytes it gets without looking at them, which lets a row send plain text or an
// oversized file as a photo. Text that isn't base64 can't be made here.
QJsonObject photo(const QString &userName, const QByteArray &bytes, const QString &extension) {
    return {{"userName", userName},
            {"base64File", QString::fromLatin1(bytes.toBase64())},
            {"fileExtension", extension}};
}
} // namespace

// The demo server's roles, users' roles, activation, users' data and profile
// photos: what each role may do there, what it refuses, and that a new role
// reaches its holder at the next sign-in.
class TestRolesUsersDemo : public QObject {
    Q_OBJECT
private:
    DemoServerProcess _server;
    // Session tokens, filled in initTestCase. An empty one means the sign-in failed, so both are
    // checked before any slot uses them.
    QString _admin;
    QString _cashier;

    RawAnswer call(const QString &path, const QJsonObject &body, const QString &token) {
        return rawExchange("POST", _server.api(path), json(body), token);
    }
    RawAnswer get(const QString &path, const QString &token) {
        return rawExchange("GET", _server.api(path), {}, token);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        _admin = signIn(_server);
        _cashier = signIn(_server, "cajero", "Cajero-2026");
        QVERIFY(!_admin.isEmpty());
        QVERIFY(!_cashier.isEmpty());
    }

    void theRolesComeWithEveryPermission() {
        const QJsonObject answer = get("/Roles/GetRolesRoutes", _admin).json();
        const QJsonArray all = answer.value("appRoutes").toArray();
        // An exact count: adding or removing a permission in the program means changing this
        // number too.
        QCOMPARE(all.size(), 75);
        QCOMPARE(all.first().toObject().value("route").toString(), "/home/dashboard"_L1);
        QCOMPARE(all.first().toObject().value("id").toInt(), 1);
        // Taken by position, so the order of the roles matters here. A list that is too short
        // yields an undefined value, then an empty name, and the comparison fails.
        const QJsonObject cashier = answer.value("rolesRoutes").toArray().at(1).toObject();
        QCOMPARE(cashier.value("role").toObject().value("name").toString(), "Cajero"_L1);
        QVERIFY(!cashier.value("routes").toArray().isEmpty());
    }

    // The body column also picks the method: a row with an empty body is sent as GET, one with a
    // body as POST.
    void whatARoleDoesNotGrantIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("the roles") << "/Roles/GetRolesRoutes" << QByteArray();
        QTest::newRow("the users' roles") << "/Roles/GetUsersRoles" << QByteArray();
        QTest::newRow("the users to activate") << "/authentication/UsersActivation" << QByteArray();
        // This row and those after it send well-formed bodies, so that the refusal comes from the
        // caller's role and not from the content.
        QTest::newRow("a new role")
            << "/Roles/CreateRoleRoutes"
            << json({{"roleName", "Caja"}, {"routes", routes({"/settings"})}});
        QTest::newRow("a role's permissions")
            << "/Roles/UpdateRoleRoutes"
            << json({{"role", QJsonObject{{"id", 2}}}, {"routes", routes({"/settings"})}});
        QTest::newRow("a role's deletion") << "/Roles/DeleteRoleRoutes" << json({{"id", 3}});
        QTest::newRow("a user's role")
            << "/Roles/AddUserToRole" << json({{"userId", cashierId}, {"roleId", 1}});
        QTest::newRow("a user's access") << "/authentication/AuthorizeUser"
                                         << json({{"userId", cashierId}, {"isAuthorized", false}});
        // The cashier may write the own profile, as a later slot shows; what is refused here is
        // the user name of somebody else.
        QTest::newRow("another user's data")
            << "/authentication/UpdateUser" << json(profile("admin", "Otra"));
        QTest::newRow("another user's photo")
            << "/authentication/UpdateUserPhoto" << json(photo("admin", onePixelPng, "png"));
    }
    void whatARoleDoesNotGrantIsRefused() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // The cashier's token goes with both forms; the administrator's would not meet these
        // refusals.
        const RawAnswer answer = body.isEmpty()
                                     ? rawExchange("GET", _server.api(path), {}, _cashier)
                                     : rawExchange("POST", _server.api(path), body, _cashier);
        QCOMPARE(answer.status, 403);
    }

    // The status tells the kinds of refusal apart: 422 for a body that is not acceptable, 404 for
    // a role id that does not exist, 423 for a role that users still hold.
    void badRolesAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        const QString create = QStringLiteral("/Roles/CreateRoleRoutes");
        QTest::newRow("no permission")
            << create << QJsonObject{{"roleName", "Vacio"}, {"routes", QJsonArray()}} << 422;
        QTest::newRow("a permission the program does not have")
            << create << QJsonObject{{"roleName", "Raro"}, {"routes", routes({"/home/secret"})}}
            << 422;
        QTest::newRow("a name of symbols")
            << create << QJsonObject{{"roleName", "<b>x</b>"}, {"routes", routes({"/settings"})}}
            << 422;
        // Differs from the existing "Cajero" only in case, so names are taken to be the same
        // regardless of case.
        QTest::newRow("a name taken")
            << create << QJsonObject{{"roleName", "cajero"}, {"routes", routes({"/settings"})}}
            << 422;
        QTest::newRow("an unknown role's permissions")
            << "/Roles/UpdateRoleRoutes"
            << QJsonObject{{"role", QJsonObject{{"id", 99}}}, {"routes", routes({"/settings"})}}
            << 404;
        QTest::newRow("a role users hold")
            << "/Roles/DeleteRoleRoutes" << QJsonObject{{"id", 2}} << 423;
        QTest::newRow("an unknown role for a user")
            << "/Roles/AddUserToRole" << QJsonObject{{"userId", cashierId}, {"roleId", 99}} << 404;
        // Here the key is missing altogether, whereas the first row sends it with an empty list;
        // both have to be refused.
        QTest::newRow("a new role without its permissions")
            << create << QJsonObject{{"roleName", "Sin lista"}} << 422;
        // A number is not turned into text: 7 is refused, not stored as "7".
        QTest::newRow("a new role's name as a number")
            << create << QJsonObject{{"roleName", 7}, {"routes", routes({"/settings"})}} << 422;
        // Built by hand because routes() can only produce text entries.
        QTest::newRow("a permission that is no text")
            << create
            << QJsonObject{{"roleName", "Numeros"},
                           {"routes", QJsonArray{QJsonObject{{"route", 1}}}}}
            << 422;
        QTest::newRow("a blank permission")
            << create << QJsonObject{{"roleName", "Blanco"}, {"routes", routes({"  "})}} << 422;
        // The list repeats one permission that other rows use as a valid one, so no unknown route
        // can explain the refusal of its 1001 entries.
        QTest::newRow("permissions past the list's bound")
            << create
            << QJsonObject{{"roleName", "Enorme"},
                           {"routes", routes(QList<QString>(1001, QStringLiteral("/settings")))}}
            << 422;
        QTest::newRow("permissions without their role")
            << "/Roles/UpdateRoleRoutes" << QJsonObject{{"routes", routes({"/settings"})}} << 422;
        // The id has to be a JSON number; "2" as text is unacceptable and gives 422, not the 404
        // of an unknown role.
        QTest::newRow("a role named by text")
            << "/Roles/UpdateRoleRoutes"
            << QJsonObject{{"role", QJsonObject{{"id", "2"}}}, {"routes", routes({"/settings"})}}
            << 422;
        // A name does not stand in for the id, even when a role has that name.
        QTest::newRow("a deletion without its role")
            << "/Roles/DeleteRoleRoutes" << QJsonObject{{"name", "Cajero"}} << 422;
        QTest::newRow("a user's role as text")
            << "/Roles/AddUserToRole" << QJsonObject{{"userId", cashierId}, {"roleId", "1"}} << 422;
        QTest::newRow("a role without its user")
            << "/Roles/AddUserToRole" << QJsonObject{{"roleId", 1}} << 422;
        // A single space is not empty, so this row checks that blank text is refused as well as a
        // missing key.
        QTest::newRow("a blank user")
            << "/Roles/AddUserToRole" << QJsonObject{{"userId", " "}, {"roleId", 1}} << 422;
    }
    void badRolesAreRefused() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        // Sent as the administrator, so that a missing permission (403) can't hide the status the
        // row expects.
        QCOMPARE(call(path, body, _admin).status, status);
    }

    // No status column: the slot expects 422 for each row.
    void badUserWritesAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        const QString authorize = QStringLiteral("/authentication/AuthorizeUser");
        const QString update = QStringLiteral("/authentication/UpdateUser");
        // Copies the valid profile and alters one key: changed("Username", 5) keeps the rest and
        // puts a number there, while an undefined value takes the key out. Each row thus has one
        // thing wrong with it.
        const auto changed = [](const char *key, const QJsonValue &value) {
            QJsonObject body = profile("cajero", "Ana Caja");
            if (value.isUndefined())
                body.remove(QLatin1String(key));
            else
                body.insert(QLatin1String(key), value);
            return body;
        };
        QTest::newRow("an access as text")
            << authorize << QJsonObject{{"userId", cashierId}, {"isAuthorized", "false"}};
        QTest::newRow("an access left out") << authorize << QJsonObject{{"userId", cashierId}};
        QTest::newRow("an access without its user")
            << authorize << QJsonObject{{"isAuthorized", true}};
        // The lengths in these rows differ by field because each has its own bound. QString(62,
        // u'a') is the letter repeated 62 times.
        QTest::newRow("a name past its length") << update << changed("Name", QString(62, u'a'));
        QTest::newRow("a name left out") << update << changed("Name", QJsonValue::Undefined);
        QTest::newRow("a user name as a number") << update << changed("Username", 5);
        QTest::newRow("a workstation past its length")
            << update << changed("Workstation", QString(61, u'w'));
        QTest::newRow("an invoice number past its length")
            << update << changed("InvoiceNumber", QString(31, u'1'));
        QTest::newRow("an order number left out")
            << update << changed("OrderNumber", QJsonValue::Undefined);
        QTest::newRow("an address past its length")
            << update << changed("EmissionPointAddress", QString(251, u'q'));
        QTest::newRow("a printer past its length")
            << update << changed("printerName", QString(61, u'p'));
        QTest::newRow("a printer as a number") << update << changed("printerName", 3);
        QTest::newRow("a flag as text") << update << changed("autoPrint", "yes");
        // Written out by hand, since photo() puts the file's key in each body it makes.
        QTest::newRow("a photo without its file")
            << "/authentication/UpdateUserPhoto"
            << QJsonObject{{"userName", "cajero"}, {"fileExtension", "png"}};
        QTest::newRow("a photo of a blank type")
            << "/authentication/UpdateUserPhoto" << photo("cajero", onePixelPng, " ");
    }
    // Refused before anything is kept: the cashier's name stays.
    void badUserWritesAreRefused() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        // Asks the server anew on each call, so the two readings around the write show what is
        // stored and not a remembered value.
        const auto name = [this] {
            return get("/authentication/CurrentUser", _cashier)
                .json()
                .value("user")
                .toObject()
                .value("name");
        };
        // Compared with what was there before rather than with a fixed name, so the check does not
        // depend on the sample's wording.
        const QJsonValue before = name();
        QCOMPARE(call(path, body, _admin).status, 422);
        QCOMPARE(name(), before);
    }

    void badPhotosAreRefused_data() {
        QTest::addColumn<QJsonObject>("body");
        // Asterisks are outside the base64 alphabet, and photo() would have encoded them into
        // valid text, so the body is built directly.
        QTest::newRow("not base64")
            << QJsonObject{{"userName", "cajero"}, {"base64File", "***"}, {"fileExtension", "png"}};
        // Valid base64 this time, but the decoded bytes are plain text under a png label.
        QTest::newRow("not a picture") << photo("cajero", "hello, world", "png");
        // The bytes are the picture accepted elsewhere as png; only the declared type disagrees
        // with them.
        QTest::newRow("a picture of another type") << photo("cajero", onePixelPng, "gif");
        // Begins with the real picture, so the content still looks like a png, and adds 2 MiB of
        // padding, which puts it just above 2 MiB before encoding. Base64 makes the request about
        // a third larger.
        QTest::newRow("too large")
            << photo("cajero", onePixelPng + QByteArray(2 * 1024 * 1024, 'x'), "png");
    }
    void badPhotosAreRefused() {
        QFETCH(QJsonObject, body);
        QCOMPARE(call("/authentication/UpdateUserPhoto", body, _cashier).status, 422);
        // The photo has to be present as an explicit null, since a missing key would be undefined
        // and fail here. It also means this slot must run before the one that stores a photo.
        QVERIFY(get("/authentication/CurrentUser", _cashier)
                    .json()
                    .value("user")
                    .toObject()
                    .value("photo")
                    .isNull());
    }

    // The cashier's own profile and photo: kept, and the photo served.
    void aUserKeepsTheOwnProfileAndPhoto() {
        QCOMPARE(call("/authentication/UpdateUser", profile("cajero", "Ana Caja"), _cashier).status,
                 200);
        // The extension is sent in capitals and accepted, so its case does not matter, although
        // its match with the content does.
        QCOMPARE(
            call("/authentication/UpdateUserPhoto", photo("cajero", onePixelPng, "PNG"), _cashier)
                .status,
            200);
        const QJsonObject user =
            get("/authentication/CurrentUser", _cashier).json().value("user").toObject();
        QCOMPARE(user.value("name").toString(), "Ana Caja"_L1);
        QCOMPARE(user.value("printerName").toString(), "Caja"_L1);
        QCOMPARE(user.value("autoPrint").toBool(), true);
        // The server gives the photo back as a full address under its own URL, not as the bytes;
        // the address is printed if the check fails.
        const QString address = user.value("photo").toString();
        QVERIFY2(address.startsWith(_server.url()), qPrintable(address));
        const RawAnswer picture = rawExchange("GET", address);
        QCOMPARE(picture.status, 200);
        // Byte for byte what was uploaded, so a server that re-encoded the picture would fail
        // here.
        QCOMPARE(picture.body, onePixelPng);
    }

    // The administrator makes a role, gives it to the cashier; the cashier's
    // next sign-in carries it.
    void aNewRoleReachesItsUserAtTheNextSignIn() {
        QCOMPARE(call("/Roles/CreateRoleRoutes",
                      {{"roleName", "Caja Rapida"},
                       {"routes", routes({"/home/orders", "/settings", "Action/orders/delete"})}},
                      _admin)
                     .status,
                 200);
        // The id is looked up by name in the list of roles. It starts at 0, which stands for not
        // found and stops the slot before a useless assignment.
        const QJsonObject all = get("/Roles/GetUsersRoles", _admin).json();
        int roleId = 0;
        for (const QJsonValue &role : all.value("appRoles").toArray()) {
            if (role.toObject().value("name").toString() == "Caja Rapida"_L1)
                roleId = role.toObject().value("id").toInt();
        }
        QVERIFY(roleId > 0);
        QCOMPARE(call("/Roles/AddUserToRole", {{"userId", cashierId}, {"roleId", roleId}}, _admin)
                     .status,
                 200);
        // A second sign-in gives a new token, and the role is read with that one; the token kept
        // in the fixture dates from before the change.
        const QString again = signIn(_server, "cajero", "Cajero-2026");
        const QJsonObject current = get("/authentication/CurrentUser", again).json();
        QCOMPARE(current.value("role").toString(), "Caja Rapida"_L1);
        // The order of the permissions counts too. The extra parentheses keep the commas inside
        // the braces from being read as further macro arguments.
        QCOMPARE(texts(current.value("roleRoutes")),
                 (QStringList{"/home/orders", "/settings", "Action/orders/delete"}));
        // The role is held now: it cannot go.
        QCOMPARE(call("/Roles/DeleteRoleRoutes", {{"id", roleId}}, _admin).status, 423);
    }

    // Shows the lock in two places: the sign-in gives no token, and in the activation list the
    // user's emailConfirmed is false.
    void aLockedOutUserCannotSignIn() {
        QCOMPARE(call("/authentication/AuthorizeUser",
                      {{"userId", "8f3c2a10-0004-4c1e-9a51-3d2b7e6f0a04"}, {"isAuthorized", false}},
                      _admin)
                     .status,
                 200);
        QVERIFY(signIn(_server, "mesero", "Mesero-2026").isEmpty());
        const QJsonArray users =
            get("/authentication/UsersActivation", _admin).json().value("companyUsers").toArray();
        for (const QJsonValue &user : users) {
            const QJsonObject record = user.toObject();
            // The expected value is worked out per user: false for "mesero", true for anyone else.
            // This also catches a lock that reached other users.
            QCOMPARE(record.value("emailConfirmed").toBool(),
                     record.value("userName").toString() != "mesero"_L1);
        }
    }
};

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestRolesUsersDemo)
#include "tst_roles_users_demo.moc"
