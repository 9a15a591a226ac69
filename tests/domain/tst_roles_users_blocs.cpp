/*
 * Drives four blocs against a fake HTTP server and checks what each one emits, what it shows the
 * user and what it requests. A test starts a recorder, sets the server's answers, adds an event,
 * lets the recorder settle and compares the results. States are first turned into short words such
 * as Roles(2), so a whole sequence can be compared as a list of strings. Answers must be set
 * before the event that needs them, and the records are cleared between preparing a bloc and the
 * change under test. The order of requests matters most after a role change, where the stored
 * grants must be new before the table reloads.
 */
#include "bloc_recorder.h"
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"
#include "test_context.h"

#include "domain/roles/roles_permissions_bloc.h"
#include "domain/roles/users_roles_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "domain/users/users_activation_bloc.h"
#include "domain/users/users_update_bloc.h"
#include "platform/localization/localization.h"
#include "records/roles/role_modules.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace SampleAnswers;

namespace {
// These paths serve both to set answers and to pick out recorded requests, so the two uses cannot
// drift apart. They are built before main() runs, so api() has to work without an application
// object.
const QString currentUserPath = ServerSession::api("/authentication/CurrentUser");
const QString companyPath = ServerSession::api("/companies/get");
const QString rolesPath = ServerSession::api("/Roles/GetRolesRoutes");
const QString updateRolePath = ServerSession::api("/Roles/UpdateRoleRoutes");
const QString createRolePath = ServerSession::api("/Roles/CreateRoleRoutes");
const QString usersRolesPath = ServerSession::api("/Roles/GetUsersRoles");
const QString changeRolePath = ServerSession::api("/Roles/AddUserToRole");
const QString usersPath = ServerSession::api("/authentication/UsersActivation");
const QString authorizePath = ServerSession::api("/authentication/AuthorizeUser");
const QString updateUserPath = ServerSession::api("/authentication/UpdateUser");
const QString photoPath = ServerSession::api("/authentication/UpdateUserPhoto");

// Ids count up from 1 in the order given: {"/a", "/b"} becomes routes 1 and 2, and an empty list
// gives no routes.
QList<AppRouteModel> routes(const QStringList &paths) {
    QList<AppRouteModel> list;
    int id = 0;
    for (const QString &path : paths)
        list.append(AppRouteModel{++id, path});
    return list;
}

// Drops the ids, so comparisons look at the route texts and their order only.
QStringList paths(const QList<AppRouteModel> &routes) {
    QStringList list;
    for (const AppRouteModel &route : routes)
        list << route.route;
    return list;
}

// Every permission the program knows, as the server lists them.
QList<AppRouteModel> everyPermission() {
    return routes(TestContext::programPages().permissions());
}

// Only the number of roles varies, which lets Roles(1) and Roles(2) tell which answer the table is
// showing. The list of available routes has one entry whatever the number.
QByteArray rolesAnswer(int roles) {
    QList<QByteArray> entries;
    for (int i = 0; i < roles; ++i)
        entries << rolesRoutes();
    return object({{"rolesRoutes", list(entries)}, {"appRoutes", list({appRoute()})}});
}

// Each bloc has its own status enum, so the type is taken from the state itself and must have a
// loading value. Any other status yields the plain word. The size is printed while loading too:
// Loading(1) shows that the old row is still held.
template <typename State> QString word(const State &state, const QString &plain, qsizetype size) {
    const QString kind = state->status == decltype(state->status)::loading ? "Loading" : plain;
    return QStringLiteral("%1(%2)").arg(kind).arg(size);
}

// The create status is caught first, since word() would print it as Roles(n) and hide the
// difference.
QString describeRoles(const RolesPermissionsBloc::StatePtr &state) {
    if (state->status == RolesPermissionsStatus::showCreateRole)
        return QStringLiteral("ShowCreateRole");
    return word(state, "Roles", state->model.rolesRoutes.size());
}

QString describeUsersRoles(const UsersRolesBloc::StatePtr &state) {
    return word(state, "Users", state->model.usersRoles.size());
}

QString describeActivation(const UsersActivationBloc::StatePtr &state) {
    return word(state, "Users", state->model.companyUsers.size());
}

// A saved profile is told by the state's class and not by its status, so the cast comes first; by
// status alone it would read as Ready or Uploading.
QString describeProfile(const SettingsUserBloc::StatePtr &state) {
    if (const auto *saved = dynamic_cast<const UpdateUserMessage *>(state.get()))
        return QStringLiteral("Saved:") + saved->message;
    return state->status == SettingsUserStates::Status::uploadingPhoto ? "Uploading" : "Ready";
}

// A body that is not a JSON object gives an empty object here, so it fails the comparison with the
// expected keys.
QJsonObject bodyOf(const FakeRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}

// The paths asked, in order, leaving out what is not one of `watched`.
QStringList asked(const FakeServer &server, const QStringList &watched) {
    QStringList seen;
    for (const FakeRequest &request : server.requests()) {
        // Only the path is filtered and the method goes into the text, so a GET and a POST to one
        // path stay apart. A request to an unlisted path goes unnoticed: a test proving that
        // nothing was sent must name the path.
        if (watched.contains(request.path))
            seen << QString::fromLatin1(request.method) + u' ' + request.path;
    }
    return seen;
}
} // namespace

// The holders of the roles and permissions, the users' roles, activation and
// data, and the user's own profile, against the fake server.
class TestRolesUsersBlocs : public QObject {
    Q_OBJECT
private:
    // One server is shared by all the tests and started once. Between tests init() clears only the
    // requests, so each test sets the answers it depends on.
    FakeServer _server;

    // Call this before adding an event that changes grants or the profile, because a successful
    // change reads the signed-in user again.
    void answerRefresh() {
        _server.on("GET", currentUserPath,
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        ServerSession::answerSignInReads(_server);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // Messages are compared as English text, so the language is fixed before any test runs.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // QtTest calls this before each test function and each data row, so request counts start from
    // zero.
    void init() { _server.clearRequests(); }

    // Which actions the editor offers a role, from the permissions it holds.
    void offeredActionsFollowTheModulesHeld_data() {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("nothing") << QStringList() << QStringList();
        QTest::newRow("the price ranges only: no module")
            << QStringList{"/home/pricesrange"} << QStringList();
        // Matching goes by word and not by page: "user" also occurs in userFilter, so actions of
        // the dashboard and the drawer balance are offered though neither page is held.
        QTest::newRow("the users' data: the word user")
            << QStringList{"/settings/usersupdate"}
            << QStringList{"Action/dashboard/userFilter", "Action/drawerbalance/userFilter"};
        QTest::newRow("an action without its page still names the module")
            << QStringList{"Action/clients/view"}
            << QStringList{"Action/clients/create", "Action/clients/edit",
                           "Action/clients/view",   "Action/clients/delete",
                           "Action/clients/order",  "Action/clients/invoice"};
        QTest::newRow("an editor page names its module")
            << QStringList{"/home/orders/create"} << QStringList{"Action/orders/delete"};
        QTest::newRow("the kitchen has no action")
            << QStringList{"/home/chefview"} << QStringList();
        QTest::newRow("the roles pages never offer the roles' own keys")
            << QStringList{"/settings/rolespermissions"} << QStringList();
        // The held routes name taxes first, yet the dashboard action comes first in the result, so
        // the order of the held routes does not decide the order offered.
        QTest::newRow("two modules, in the list's order")
            << QStringList{"/settings/taxes", "/home/dashboard"}
            << QStringList{"Action/dashboard/userFilter", "Action/taxes/create",
                           "Action/taxes/edit", "Action/taxes/delete"};
    }
    void offeredActionsFollowTheModulesHeld() {
        QFETCH(QStringList, held);
        QFETCH(QStringList, offered);
        // The order is compared too, so the right actions in another order fail.
        QCOMPARE(paths(RoleModules::offeredActions(TestContext::programPages().moduleWords(),
                                                   routes(held), everyPermission())),
                 offered);
    }

    // After a change: the change, the signed-in user, the vault rewritten, the
    // company, then the table again.
    void aChangeRefreshesTheGrantsBeforeTheTableReloads_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("update") << updateRolePath;
        QTest::newRow("create") << createRolePath;
    }
    // The table is first loaded with one role, then a change is sent and the reload answers with
    // two. The different counts show which states belong to the change and which to the reload.
    void aChangeRefreshesTheGrantsBeforeTheTableReloads() {
        QFETCH(QString, path);
        BlocRecorder<RolesPermissionsBloc> recorder(describeRoles);
        recorder.begin(_server);
        answerRefresh();
        _server.on("GET", rolesPath, FakeAnswer::json(200, rolesAnswer(1)));
        recorder.bloc()->add(SearchRolesRoutesEvent{});
        recorder.settle();
        _server.on("POST", path, FakeAnswer::json(200, ""));
        QStringList grantsAtReload;
        // This replaces the first answer and reads the stored roleRoutes at the moment the reload
        // arrives. Reading them after settle() would give the same list even if they had been
        // written too late.
        _server.on("GET", rolesPath, [&grantsAtReload](const FakeRequest &) {
            grantsAtReload = DatabaseService()
                                 .getUserInformation()
                                 .value(QStringLiteral("roleRoutes"))
                                 .toStringList();
            return FakeAnswer::json(200, rolesAnswer(2));
        });
        // Drops the states and requests of the first load, so the lists below begin with the
        // change.
        recorder.clear();
        _server.clearRequests();

        const AppRoleModel role{2, 4, "Cajero", "CAJERO"};
        // The path in the row also selects the event: an update sends an existing role with its
        // routes, a creation only a name with its routes.
        if (path == updateRolePath)
            recorder.bloc()->add(UpdateRoleRoutesEvent({role, routes({"/home/orders"})}));
        else
            recorder.bloc()->add(CreateRoleEvent({"Caja", routes({"/home/orders"})}));
        recorder.settle();

        QCOMPARE(asked(_server, {path, currentUserPath, companyPath, rolesPath}),
                 (QStringList{"POST " + path, "GET " + currentUserPath, "GET " + companyPath,
                              "GET " + rolesPath}));
        // The change sent only /home/orders, while two grants are stored. They must therefore come
        // from the user read again and not from the request.
        QCOMPARE(grantsAtReload, (QStringList{"/home/orders", "Action/orders/delete"}));
        // The first pair is the change, which ends with the old table. The second pair is the
        // reload: it still holds one role while loading and ends with the two of the new answer.
        QCOMPARE(recorder.states(),
                 (QStringList{"Loading(1)", "Roles(1)", "Loading(1)", "Roles(2)"}));
        QCOMPARE(recorder.ui(), QStringList());
        recorder.end();
    }

    // Each failed change says so, the permission update too, and puts the
    // table back without refreshing anything.
    void aFailedChangeShowsItsErrorAndKeepsTheTable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("shown");
        // With an empty body the message depends on the status code, 500 giving a general text and
        // 404 its own. The 422 row has a body, and that text is shown as it is.
        QTest::newRow("update refused")
            << updateRolePath << FakeAnswer::json(500, "") << "Error:Error processing the request";
        QTest::newRow("update of a role gone") << updateRolePath << FakeAnswer::json(404, "")
                                               << "Error:The requested record was not found";
        QTest::newRow("create refused with the server's words")
            << createRolePath << FakeAnswer::text(422, "Taken") << "Error:Taken";
    }
    // The table is loaded before the failure is set up, so that keeping it can be seen as Roles(1)
    // and not as an empty list.
    void aFailedChangeShowsItsErrorAndKeepsTheTable() {
        QFETCH(QString, path);
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, shown);
        BlocRecorder<RolesPermissionsBloc> recorder(describeRoles);
        recorder.begin(_server);
        answerRefresh();
        _server.on("GET", rolesPath, FakeAnswer::json(200, rolesAnswer(1)));
        recorder.bloc()->add(SearchRolesRoutesEvent{});
        recorder.settle();
        _server.on("POST", path, answer);
        recorder.clear();
        _server.clearRequests();

        if (path == updateRolePath)
            recorder.bloc()->add(UpdateRoleRoutesEvent({AppRoleModel{2}, routes({"/settings"})}));
        else
            recorder.bloc()->add(CreateRoleEvent({"Caja", routes({"/settings"})}));
        recorder.settle();

        // One pair only, against two after a successful change: the old row returns without a
        // reload.
        QCOMPARE(recorder.states(), (QStringList{"Loading(1)", "Roles(1)"}));
        QCOMPARE(recorder.ui(), QStringList{shown});
        // The current user is the first read of a refresh, so its absence, with that of the roles
        // table, shows that the failure stopped the sequence.
        QCOMPARE(asked(_server, {currentUserPath, rolesPath}), QStringList());
        recorder.end();
    }

    // No list is loaded beforehand, so the first state is Loading(0). The refused change then runs
    // on the same bloc, which by now holds one user, and so starts from Loading(1).
    void aChangeOfAUsersRoleRefreshesTheGrantsThenReloads() {
        BlocRecorder<UsersRolesBloc> recorder(describeUsersRoles);
        recorder.begin(_server);
        answerRefresh();
        const QByteArray answer =
            object({{"usersRoles", list({userRole()})}, {"appRoles", list({appRole()})}});
        _server.on("GET", usersRolesPath, FakeAnswer::json(200, answer));
        _server.on("POST", changeRolePath, FakeAnswer::json(200, ""));
        recorder.bloc()->add(ChangeUserRoleEvent(UserRoleRequest{"9b1c-77", 2}));
        recorder.settle();
        QCOMPARE(asked(_server, {changeRolePath, currentUserPath, companyPath, usersRolesPath}),
                 (QStringList{"POST " + changeRolePath, "GET " + currentUserPath,
                              "GET " + companyPath, "GET " + usersRolesPath}));
        // The role id must travel as a JSON number; "2" as text would not compare equal.
        QCOMPARE(bodyOf(_server.requestsTo("POST", changeRolePath).first()),
                 (QJsonObject{{"userId", "9b1c-77"}, {"roleId", 2}}));
        // No plain state between the change and the reload.
        QCOMPARE(recorder.states(), (QStringList{"Loading(0)", "Users(1)"}));

        // A refused change: silent, the list as it was, nothing refreshed.
        _server.on("POST", changeRolePath, FakeAnswer::json(500, ""));
        // Without this the states and requests of the successful change would be counted against
        // the refused one.
        recorder.clear();
        _server.clearRequests();
        recorder.bloc()->add(ChangeUserRoleEvent(UserRoleRequest{"9b1c-77", 3}));
        recorder.settle();
        QCOMPARE(recorder.states(), (QStringList{"Loading(1)", "Users(1)"}));
        QCOMPARE(recorder.ui(), QStringList());
        QCOMPARE(asked(_server, {currentUserPath, usersRolesPath}), QStringList());
        recorder.end();
    }

    // The list is loaded first, so the state after the failure can show that its one user is still
    // there.
    void aFailedSwitchSaysSoAndPutsTheListBack() {
        BlocRecorder<UsersActivationBloc> recorder(describeActivation);
        recorder.begin(_server);
        _server.on(
            "GET", usersPath,
            FakeAnswer::json(200, object({{"companyUsers",
                                           list({SampleRecords::text(SampleRecords::user())})}})));
        recorder.bloc()->add(GetUserStatusEvent{});
        recorder.settle();
        _server.on("POST", authorizePath, FakeAnswer::json(500, ""));
        recorder.clear();
        recorder.bloc()->add(UpdateUserStatusEvent(UserActivationRequest{"9b1c-77", false}));
        recorder.settle();
        QCOMPARE(recorder.states(), (QStringList{"Loading(1)", "Users(1)"}));
        // A 500 here gives a text of its own, not the general one that a refused role update
        // shows.
        QCOMPARE(recorder.ui(), QStringList{"Error:Error updating the user's access"});
        QCOMPARE(bodyOf(_server.requestsTo("POST", authorizePath).first()),
                 (QJsonObject{{"userId", "9b1c-77"}, {"isAuthorized", false}}));
        recorder.end();
    }

    // The profile's request as sent, and a second save fetching the user again
    // although the state does not change.
    void everyProfileSaveFetchesTheUserAgain() {
        BlocRecorder<SettingsUserBloc> recorder(describeProfile);
        recorder.begin(_server);
        answerRefresh();
        _server.on("POST", updateUserPath, FakeAnswer::json(200, ""));
        // The values are given by position and many are plain strings, so a swapped pair would
        // still compile. The body checked below shows where each lands: "10", "20" and "30" are
        // the order, invoice and credit note numbers, and true, false, true are autoPrint,
        // restaurantMode and disableAutoDocsView.
        UpdateUserRequest request{"Ana", "ana@x.ec", "ana",       "Caja 2",        "10",
                                  "20",  "30",       "Panadería", "1790012345001", "Quito",
                                  true,  false,      true,        QString()};
        recorder.bloc()->add(UpdateUserEvent(request));
        recorder.settle();
        // The key spelling is part of the check: the first ten begin with a capital, the last four
        // do not. The three document numbers stay text, and the null printer name is sent as an
        // empty string, not as null.
        QCOMPARE(bodyOf(_server.requestsTo("POST", updateUserPath).first()),
                 (QJsonObject{{"Name", "Ana"},
                              {"Email", "ana@x.ec"},
                              {"Username", "ana"},
                              {"Workstation", "Caja 2"},
                              {"OrderNumber", "10"},
                              {"InvoiceNumber", "20"},
                              {"CreditNoteNumber", "30"},
                              {"Company", "Panadería"},
                              {"CompanyRUC", "1790012345001"},
                              {"EmissionPointAddress", "Quito"},
                              {"autoPrint", true},
                              {"restaurantMode", false},
                              {"disableAutoDocsView", true},
                              {"printerName", ""}}));
        QVERIFY(
            !_server.requestsTo("POST", updateUserPath).first().header("authorization").isEmpty());
        // The fetch may arrive after settle() has returned, so the count is polled and not read
        // once. Waiting for it here also keeps it apart from the fetch of the second save.
        QTRY_COMPARE(_server.requestsTo("GET", currentUserPath).size(), 1);

        request.workstation = QStringLiteral("Caja 3");
        recorder.bloc()->add(UpdateUserEvent(request));
        recorder.settle();
        QTRY_COMPARE(_server.requestsTo("GET", currentUserPath).size(), 2);
        // Two saves leave one recorded state because both end in the same message, while the
        // messages shown to the user below appear twice. A fetch tied to a change of state would
        // therefore miss the second save.
        QCOMPARE(recorder.states(), QStringList{"Saved:User updated successfully"});
        QCOMPARE(recorder.ui(),
                 (QStringList{"Loading", "Hide", "Message:User updated successfully", "Loading",
                              "Hide", "Message:User updated successfully"}));
        recorder.end();
    }

    // The bloc must leave Uploading after a failure and return to Ready, and the loading indicator
    // must be hidden before the error appears.
    void aFailedPhotoShowsErrorJoinedToItsText() {
        BlocRecorder<SettingsUserBloc> recorder(describeProfile);
        recorder.begin(_server);
        _server.on("POST", photoPath, FakeAnswer::json(404, ""));
        recorder.bloc()->add(UpdateUserPhotoEvent(UpdateUserPhotoRequest{"ana", "iVBO", "png"}));
        recorder.settle();
        QCOMPARE(recorder.states(), (QStringList{"Uploading", "Ready"}));
        // The first "Error:" is the recorder's mark for an error. The message itself is the word
        // Error followed directly by not_found_error, with no separator, and the comparison holds
        // it to exactly that.
        QCOMPARE(recorder.ui(), (QStringList{"Loading", "Hide", "Error:Errornot_found_error"}));
        recorder.end();
    }
};

// The application object created here lets network replies and timers run in an event loop. The
// .moc include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRolesUsersBlocs)
#include "tst_roles_users_blocs.moc"
