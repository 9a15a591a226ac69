/*
 * Checks the account and user repositories against a fake server: what each operation sends, and
 * how each status and body becomes a value or a failure text. Two tables keyed by the operation's
 * name give the call and its path, so the data rows hold plain values only. Before each row init
 * stores a token pair and lets the refresh endpoint fail, so a new pair appears only where a test
 * registers one. The remaining tests cover the repeat after a refresh, exact bodies, decoding, the
 * typed server address and logout.
 */
#include "awaited.h"
#include "fake_server.h"
#include "sample_records.h"
#include "server_session.h"

#include "contract/account/confirm_email_request.h"
#include "contract/account/forgot_password_request.h"
#include "contract/account/login_request.h"
#include "contract/account/logout_request.h"
#include "contract/account/register_user_request.h"
#include "contract/account/reset_password_request.h"
#include "contract/account/token_model.h"
#include "contract/company/update_api_url_request.h"
#include "contract/users/update_user_photo_request.h"
#include "contract/users/update_user_request.h"
#include "contract/users/user_activation_request.h"
#include "records/account/current_user_model.h"
#include "records/users/users_activation_state_model.h"
#include "records/users/users_update_state_model.h"
#include "server/account/auth_repository.h"
#include "server/network/repository_error.h"
#include "server/users/users_activation_repository.h"
#include "server/users/users_update_repository.h"
#include "server/vault/database_service.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

namespace {
// Awaits a call and gives its failure text, or "" when it succeeded.
template <typename T> QString outcomeOf(QCoro::Task<T> task) {
    // A task can be moved but not copied, so it is handed on with std::move. The result value is
    // dropped here; tests that need it use awaitTask instead.
    return Awaited::failureOf(std::move(task));
}

using Call = std::function<QString()>;

// The table is built once, but each entry makes a new repository and request when it is called. An
// unknown name gives an empty function, and calling that throws std::bad_function_call, so a new
// operation in the data rows needs an entry here and in pathOf.
Call callOf(const QString &operation) {
    static const QHash<QString, Call> calls = {
        {"login",
         [] {
             // The temporary repository lives until the end of the whole expression, which is
             // after outcomeOf has waited, so the running task does not outlast it.
             return outcomeOf(AuthRepository().login(LoginRequest{"ana", "pw"}));
         }},
        {"register",
         [] {
             // The method ends in an underscore because register is a reserved word in C++.
             return outcomeOf(AuthRepository().register_(RegisterUserRequest{
                 "ana", "ana@x.ec", "pw", "Ana Paz", "workstation", "C1", "es"}));
         }},
        {"confirmEmail",
         [] {
             return outcomeOf(AuthRepository().confirmEmail(ConfirmEmailRequest{"t", "a@x.ec"}));
         }},
        {"forgotPassword",
         [] {
             return outcomeOf(AuthRepository().forgotPassword(ForgotPasswordRequest{"a@x.ec"}));
         }},
        {"resetPassword",
         [] {
             return outcomeOf(
                 AuthRepository().resetPassword(ResetPasswordRequest{"t", "a@x.ec", "pw"}));
         }},
        {"currentUser", [] { return outcomeOf(AuthRepository().currentUser()); }},
        {"updateUser",
         [] { return outcomeOf(AuthRepository().updateUser(UpdateUserRequest{.name = "Ana"})); }},
        {"updateUserPhoto",
         [] {
             return outcomeOf(
                 AuthRepository().updateUserPhoto(UpdateUserPhotoRequest{"ana", "iVBO", "png"}));
         }},
        {"fetchUsersToUpdate", [] { return outcomeOf(UsersUpdateRepository().fetchUsers()); }},
        {"fetchUsersToActivate",
         [] { return outcomeOf(UsersActivationRepository().fetchUsers()); }},
        {"updateUserStatus",
         [] {
             return outcomeOf(
                 UsersActivationRepository().updateUserStatus(UserActivationRequest{"9b", true}));
         }},
    };
    return calls.value(operation);
}

// Both fetchUsers operations share one path and differ only in the repository that asks. An
// unknown name yields the bare /authentication path, so a missing entry shows up as a request that
// is not found.
QString pathOf(const QString &operation) {
    static const QHash<QString, QString> paths = {
        {"login", "/login"},
        {"register", "/register"},
        {"confirmEmail", "/ConfirmEmail"},
        {"forgotPassword", "/ForgotPassword"},
        {"resetPassword", "/ResetPassword"},
        {"currentUser", "/CurrentUser"},
        {"updateUser", "/UpdateUser"},
        {"updateUserPhoto", "/UpdateUserPhoto"},
        {"fetchUsersToUpdate", "/UsersActivation"},
        {"fetchUsersToActivate", "/UsersActivation"},
        {"updateUserStatus", "/AuthorizeUser"},
    };
    return ServerSession::api("/authentication" + paths.value(operation));
}

// The three reads, currentUser and the two fetchUsers operations, go out as GET; the rest is POST,
// updates included. A new read under another kind of name has to be added here.
QByteArray verbOf(const QString &operation) {
    return operation == "currentUser" || operation.startsWith("fetchUsers") ? "GET" : "POST";
}
} // namespace

class TestAuthRepository : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() {
        _server.clearRequests();
        _session = std::make_unique<ServerSession>(_server);
        // Puts the pair in the store without going through a sign-in. The value access-1 is what
        // the bearer header is compared with later.
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        // Both answers are registered again for each row, because some tests put their own in
        // place. Logout needs one even where no test logs out, since a call that finds the token
        // pair incomplete sends it by itself.
        _server.on("POST", ServerSession::api("/authentication/refreshToken"),
                   FakeAnswer::json(500, ""));
        _server.on("POST", ServerSession::api("/authentication/logout"), FakeAnswer::json(200, ""));
    }
    void cleanup() { _session.reset(); }

    void statusesMapPerOperation_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text"); // "" when the call succeeds
        const QByteArray json = "application/json";
        const QByteArray plain = "text/plain";
        const QByteArray pair = pairBody("a", "b");
        const QByteArray current = SampleRecords::text(SampleRecords::currentUser());
        const QByteArray users =
            SampleRecords::text({{"companyUsers", QJsonArray{SampleRecords::user()}}});
        // The start of the body goes into the row's name, since operation and status alone are not
        // unique: login has two rows with 200 and two with 401.
        auto row = [&](const char *op, int status, const QByteArray &type, const QByteArray &body,
                       const QString &text) {
            QTest::addRow("%s %d %s", op, status, body.left(20).constData())
                << QString::fromUtf8(op) << status << type << body << text;
        };
        row("login", 200, json, pair, "");
        // An empty 204 passes although there is no pair to decode, while the 200 below, with only
        // half a pair, ends in login_error.
        row("login", 204, json, "", "");
        row("login", 200, json, R"({"token":"a"})", "login_error");
        row("login", 400, json, "", "validation_error");
        row("login", 422, json, "", "validation_error");
        // On 401 the body becomes the text as it stands, JSON included: the message is not taken
        // out of its object.
        row("login", 401, json, R"({"message":"Bad password"})", R"({"message":"Bad password"})");
        row("login", 401, plain, "Cuenta bloqueada", "Cuenta bloqueada");
        row("login", 404, json, "", "user_not_found");
        row("login", 500, json, "", "login_error");
        row("register", 200, json, "", "");
        row("register", 201, json, R"({"id":1})", "");
        // This text starts with a capital letter, unlike the other keys, and is compared exactly.
        row("register", 409, json, "", "User_already_exists");
        row("register", 404, json, "", "not_found_error");
        row("register", 422, json, "", "validation_error");
        row("register", 500, json, "", "server_error");
        row("confirmEmail", 204, json, "", "");
        row("confirmEmail", 404, json, "", "user_not_found");
        row("confirmEmail", 422, json, "", "validation_error");
        // A 500 has its own text here, where register and forgotPassword give server_error.
        row("confirmEmail", 500, json, "", "error_validating_user");
        row("forgotPassword", 200, json, R"("Correo enviado")", "");
        row("forgotPassword", 200, plain, "Correo enviado", "");
        // Success takes a 200 with a text, either a JSON string or plain. An object under 200
        // fails, and so does a proper string under 202.
        row("forgotPassword", 200, json, R"({"sent":true})", "register_error");
        row("forgotPassword", 202, json, R"("ok")", "register_error");
        row("forgotPassword", 404, json, "", "not_found_error");
        row("forgotPassword", 422, json, "", "validation_error");
        row("forgotPassword", 500, json, "", "server_error");
        row("resetPassword", 200, json, "", "");
        // Unlike confirmEmail, an empty 204 is a failure here.
        row("resetPassword", 204, json, "", "register_error");
        row("resetPassword", 404, json, "", "not_found_error");
        row("resetPassword", 500, json, "", "server_error");
        row("currentUser", 200, json, current, "");
        row("currentUser", 404, json, "", "not_found_error");
        row("currentUser", 422, json, "", "validation_error");
        // With 500, 403 and 201 the server's own words become the text: plain text as it is, a
        // JSON string without its quotes. So a 201 counts as a failure even though it is a success
        // code.
        row("currentUser", 500, plain, "Base de datos caída", "Base de datos caída");
        row("currentUser", 403, json, R"("Sin permiso")", "Sin permiso");
        row("currentUser", 201, plain, "Creado", "Creado");
        row("updateUser", 200, json, "", "");
        row("updateUser", 204, json, "", "");
        // Here a 406 carries the server's words on, whereas for updateUserPhoto it gives the fixed
        // server_error.
        row("updateUser", 406, plain, "El usuario ya existe", "El usuario ya existe");
        row("updateUser", 404, json, "", "not_found_error");
        row("updateUser", 422, json, "", "validation_error");
        row("updateUser", 500, json, "", "server_error");
        // The body of a successful answer is not looked at, so an object and an empty one both
        // pass.
        row("updateUserPhoto", 200, json, R"({"photo":"x"})", "");
        row("updateUserPhoto", 202, json, "", "");
        row("updateUserPhoto", 404, json, "", "not_found_error");
        row("updateUserPhoto", 406, json, "", "server_error");
        row("fetchUsersToUpdate", 200, json, users, "");
        // An object without companyUsers cannot be decoded, and that becomes the fixed
        // get_users_error; currentUser instead passes the decoding text on.
        row("fetchUsersToUpdate", 200, json, "{}", "get_users_error");
        row("fetchUsersToUpdate", 404, json, "", "not_found_error");
        row("fetchUsersToActivate", 200, json, users, "");
        row("fetchUsersToActivate", 500, json, "", "get_users_error");
        row("updateUserStatus", 200, json, "", "");
        // Only a plain 200 passes in these rows; a 201 is reported with the text of the user
        // lists.
        row("updateUserStatus", 201, json, "", "get_users_error");
        row("updateUserStatus", 422, json, "", "validation_error");
    }
    void statusesMapPerOperation() {
        QFETCH(QString, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        _server.on(verbOf(operation), pathOf(operation), FakeAnswer{status, body, contentType});

        QCOMPARE(callOf(operation)(), text);
        // Exactly one request per call, so a failing status such as 500 is not tried again.
        QCOMPARE(_server.requestsTo(verbOf(operation), pathOf(operation)).size(), 1);
    }

    // Bodies are compared byte for byte, so the order of the keys and the lack of spaces are part
    // of what is checked.
    void accountCallsGoOutWithoutToken_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("login") << "login" << QByteArray(R"({"username":"ana","password":"pw"})");
        QTest::newRow("register") << "register"
                                  << QByteArray(R"({"username":"ana","email":"ana@x.ec",)"
                                                R"("password":"pw","name":"Ana Paz",)"
                                                R"("workstation":"workstation",)"
                                                R"("companyCode":"C1","language":"es"})");
        QTest::newRow("confirmEmail")
            << "confirmEmail" << QByteArray(R"({"token":"t","email":"a@x.ec"})");
        QTest::newRow("forgotPassword") << "forgotPassword" << QByteArray(R"({"email":"a@x.ec"})");
        QTest::newRow("resetPassword")
            << "resetPassword" << QByteArray(R"({"token":"t","email":"a@x.ec","password":"pw"})");
    }
    void accountCallsGoOutWithoutToken() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        // A 401 is chosen on purpose: it is the answer that makes a signed-in call ask for a new
        // token, as updateUserRefreshesOn401 shows.
        _server.on("POST", pathOf(operation), FakeAnswer::json(401, R"("no")"));

        callOf(operation)();

        const auto sent = _server.requestsTo("POST", pathOf(operation));
        QCOMPARE(sent.size(), 1);
        // The store does hold access-1 from init, so the missing header comes from the kind of
        // call and not from a lack of tokens.
        QVERIFY(!sent.first().hasHeader("authorization"));
        QCOMPARE(sent.first().header("content-type"), QByteArray("application/json"));
        QCOMPARE(sent.first().header("accept"), QByteArray("application/json"));
        QCOMPARE(sent.first().body, body);
        // A 401 is an ordinary answer here: no refresh.
        QVERIFY(_server.requestsTo("POST", ServerSession::api("/authentication/refreshToken"))
                    .isEmpty());
    }

    void signedInCallsCarryTheToken_data() {
        QTest::addColumn<QString>("operation");
        for (const char *op : {"currentUser", "updateUser", "updateUserPhoto", "fetchUsersToUpdate",
                               "fetchUsersToActivate", "updateUserStatus"})
            QTest::newRow(op) << QString::fromUtf8(op);
    }
    void signedInCallsCarryTheToken() {
        QFETCH(QString, operation);
        // Any answer would do, as only the request is examined; the failure text is ignored.
        _server.on(verbOf(operation), pathOf(operation), FakeAnswer::json(500, ""));

        callOf(operation)();

        const auto sent = _server.requestsTo(verbOf(operation), pathOf(operation));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().header("authorization") == "Bearer access-1");
    }

    // Borrows the rows of the test above, so an operation added there is covered here too.
    void signedInCallsWithoutTokensFailBeforeSending_data() { signedInCallsCarryTheToken_data(); }
    void signedInCallsWithoutTokensFailBeforeSending() {
        QFETCH(QString, operation);
        // Overwrites the pair from init. The access token is still there, but without a refresh
        // token the pair counts as incomplete.
        _session->storePair(QStringLiteral("access-1"), QString());

        QCOMPARE(callOf(operation)(), QStringLiteral("Exception"));

        QVERIFY(_server.requestsTo(verbOf(operation), pathOf(operation)).isEmpty());
        // Nothing reaches the operation's own path; the single request that goes out instead is
        // the logout.
        QCOMPARE(_server.requestsTo("POST", ServerSession::api("/authentication/logout")).size(),
                 1);
    }

    void updateUserRefreshesOn401() {
        _server.on("POST", ServerSession::api("/authentication/refreshToken"),
                   FakeAnswer::json(200, pairBody("access-2", "refresh-2")));
        // The answer depends on the token: the first try with access-1 gets 401, the refresh
        // brings access-2, and the repeat with it gets 200. That makes the two requests counted
        // below.
        _server.on("POST", pathOf("updateUser"), [](const FakeRequest &request) {
            return FakeAnswer::json(
                request.header("authorization") == "Bearer access-2" ? 200 : 401, "");
        });
        QCOMPARE(callOf("updateUser")(), QString());
        QCOMPARE(_server.requestsTo("POST", pathOf("updateUser")).size(), 2);
    }

    void updateUserWritesCapitalisedKeys() {
        _server.on("POST", pathOf("updateUser"), FakeAnswer::json(200, ""));
        UpdateUserRequest request{"Ana", "a@x.ec", "ana",  "Caja 1",        "001",
                                  "002", "003",    "Kelo", "1790012345001", "Av. Amazonas"};
        request.autoPrint = true;
        QCOMPARE(outcomeOf(AuthRepository().updateUser(request)), QString());
        // The first ten keys are capitalised and the last four are not. Switches left alone are
        // written as false and an unset printer name as null, so no key is left out.
        QCOMPARE(_server.requestsTo("POST", pathOf("updateUser")).first().body,
                 QByteArray(R"({"Name":"Ana","Email":"a@x.ec","Username":"ana",)"
                            R"("Workstation":"Caja 1","OrderNumber":"001","InvoiceNumber":"002",)"
                            R"("CreditNoteNumber":"003","Company":"Kelo",)"
                            R"("CompanyRUC":"1790012345001","EmissionPointAddress":"Av. Amazonas",)"
                            R"("autoPrint":true,"restaurantMode":false,)"
                            R"("disableAutoDocsView":false,"printerName":null})"));
    }

    void resultsAreDecoded() {
        _server.on("POST", pathOf("login"), FakeAnswer::json(200, pairBody("a", "b")));
        QVERIFY(awaitTask(AuthRepository().login(LoginRequest{"ana", "pw"})) ==
                (TokenModel{"a", "b"}));

        _server.on("POST", pathOf("forgotPassword"),
                   FakeAnswer::json(200, R"("Revise su correo")"));
        // The quotes of the JSON string are gone: the result is the bare text.
        QCOMPARE(awaitTask(AuthRepository().forgotPassword(ForgotPasswordRequest{"a@x.ec"})),
                 QStringLiteral("Revise su correo"));

        _server.on("GET", pathOf("currentUser"),
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        const CurrentUserModel current = awaitTask(AuthRepository().currentUser());
        QCOMPARE(current.role, QStringLiteral("Cajero"));
        QCOMPARE(current.user.id, QStringLiteral("9b1c-77"));

        // One answer serves both repositories, since they ask the same path with the same verb.
        // Two records go in, so each list must hold two.
        _server.on(
            "GET", pathOf("fetchUsersToActivate"),
            FakeAnswer::json(
                200, SampleRecords::text({{"companyUsers", QJsonArray{SampleRecords::user(),
                                                                      SampleRecords::user()}}})));
        QCOMPARE(awaitTask(UsersActivationRepository().fetchUsers()).companyUsers.size(), 2);
        QCOMPARE(awaitTask(UsersUpdateRepository().fetchUsers()).companyUsers.size(), 2);
    }

    void currentUserPassesADecodingFailureOnAsItsText() {
        _server.on("GET", pathOf("currentUser"),
                   FakeAnswer::json(
                       200, SampleRecords::withKey(SampleRecords::currentUser(), "role", "7")));
        const QString text = callOf("currentUser")();
        QVERIFY(!text.isEmpty());
        // Only the name of the field is looked for, so the rest of the decoding message may change
        // freely.
        QVERIFY(text.contains("role"));
    }

    void updateEndpointUrlGoesToTheTypedAddress_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("200") << 200 << "";
        QTest::newRow("201") << 201 << "register_error";
        QTest::newRow("404") << 404 << "company_not_found";
        QTest::newRow("422") << 422 << "validation_error";
        // A 500 is read like a 404, as an unknown company, while a 503 stays a general
        // server_error.
        QTest::newRow("500 (an earlier server)") << 500 << "company_not_found";
        QTest::newRow("503") << 503 << "server_error";
    }
    void updateEndpointUrlGoesToTheTypedAddress() {
        QFETCH(int, status);
        QFETCH(QString, text);
        // Plays the address the user typed, while _server remains the configured one; the two keep
        // separate records of their requests.
        FakeServer other;
        QVERIFY(other.start());
        other.on("POST", "/api/v1/companies/updateApiUrl", FakeAnswer::json(status, ""));

        QCOMPARE(
            outcomeOf(AuthRepository().updateEndpointUrl(UpdateApiUrlRequest{"C1", other.url()})),
            text);

        QCOMPARE(other.requests().size(), 1);
        const FakeRequest &sent = other.requests().first();
        QCOMPARE(sent.path, QStringLiteral("/api/v1/companies/updateApiUrl"));
        QVERIFY(!sent.hasHeader("authorization"));
        QCOMPARE(sent.body, QByteArray(R"({"companyCode":"C1","apiUrl":")") + other.url().toUtf8() +
                                QByteArray(R"("})"));
        // The configured server hears nothing, and the stored address is still its own: the call
        // itself does not switch the program over.
        QVERIFY(_server.requests().isEmpty());
        QCOMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
    }

    void updateEndpointUrlTellsNobodyAnswering() {
        // A port where nobody listens, so the connection fails before there is any status. That
        // case has a text of its own, different from those in the rows above.
        const QString nowhere =
            QStringLiteral("http://127.0.0.1:%1").arg(ServerSession::closedPort());
        QCOMPARE(outcomeOf(AuthRepository().updateEndpointUrl(UpdateApiUrlRequest{"C1", nowhere})),
                 QStringLiteral("invalid_web_service"));
    }

    void logoutClearsTheVaultWhateverTheServerSays_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("401") << 401;
        QTest::newRow("500") << 500;
    }
    void logoutClearsTheVaultWhateverTheServerSays() {
        QFETCH(int, status);
        // The pair stored by init is not enough here: a real sign-in is needed, so that losing the
        // signed-in state at the end means something.
        QVERIFY(_session->signIn(_server, QStringLiteral("access-1"), QStringLiteral("refresh-1")));
        _server.on("POST", ServerSession::api("/authentication/logout"),
                   FakeAnswer::json(status, ""));

        // Awaited directly, as the outcome is not compared; what counts is what is left behind
        // once it returns.
        QCoro::waitFor(AuthRepository().logout(LogoutRequest{QStringLiteral("refresh-1")}));

        const auto sent = _server.requestsTo("POST", ServerSession::api("/authentication/logout"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body == R"({"refreshToken":"refresh-1"})");
        // The refresh token travels in the body, and the access token is not sent at all.
        QVERIFY(!sent.first().hasHeader("authorization"));
        QVERIFY(!_session->storedPair().isNotEmpty());
        QVERIFY(DatabaseService().getUserInformation().isEmpty());
        // Stored pair and user information must be gone as soon as logout returns, but the
        // session's state may follow a little later, so this one is waited for.
        QTRY_VERIFY(!_session->isAuthenticated());
    }

private:
    // Declared before the session and so destroyed after it.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
};

// No widgets are used, so an application object without a user interface is enough to run the
// event loop that network and tasks need.
QTEST_GUILESS_MAIN(TestAuthRepository)
#include "tst_auth_repository.moc"
