/*
 * Describes the calls of the two roles repositories as table rows for the RepositoryTest base
 * class. A row names the HTTP method and path, the body or the canned answer, the repository call
 * to run and the failure key expected from it. Reads are wrapped in yields, which also takes the
 * expected model, while writes are wrapped in completes, which takes only the call.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/roles/role_routes_requests.h"
#include "contract/roles/roles_permissions_state_model.h"
#include "contract/roles/user_role_request.h"
#include "records/roles/users_roles_state_model.h"
#include "server/roles/roles_routes_repository.h"
#include "server/roles/users_roles_repository.h"

#include <QTest>

using namespace SampleAnswers;

// The two repositories of "/Roles"; every operation there shares one key.
class TestRolesRepositories : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // The expected models are decoded from the same samples that the fake server sends, so
        // editing a sample changes both sides together.
        const AppRouteModel orders = decoded<AppRouteModel>(appRoute());
        // Used twice: as the role inside the update request, and as the one appRoles entry
        // expected from getUsersRoles.
        const AppRoleModel cashier = decoded<AppRoleModel>(appRole());
        // The body expected for this request is spelled out with id 9 and /home/orders, so it
        // matches only while the appRoute() sample holds those values.
        const CreateRoleRoutesRequest newRole{"Bodega", {orders}};
        // Both requests are captured by value below, because the lambdas run after this function
        // has returned and its locals are gone.
        const UpdateRoleRoutesRequest editedRole{cashier, {orders}};
        return {
            {.name = "getRolesRoutes",
             .method = "GET",
             .path = "/Roles/GetRolesRoutes",
             .answer = FakeAnswer::json(200, object({{"rolesRoutes", list({rolesRoutes()})},
                                                     {"appRoutes", list({appRoute()})}})),
             .run = yields(
                 [] { return RolesRoutesRepository().getRolesRoutes(); },
                 RolesPermissionsStateModel{{decoded<RolesRoutesModel>(rolesRoutes())}, {orders}}),
             .ownKey = "get_sellers_error",
             .decodes = true},
            // A refused role comes back in the server's words.
            {.name = "createRoleRoutes",
             .method = "POST",
             .path = "/Roles/CreateRoleRoutes",
             .body = R"({"roleName":"Bodega","routes":[{"id":9,"route":"/home/orders"}]})",
             .run =
                 completes([newRole] { return RolesRoutesRepository().createRoleRoutes(newRole); }),
             .ownKey = "get_sellers_error",
             .statuses = {StatusCase::serverText(422)}},
            {.name = "updateRoleRoutes",
             .method = "POST",
             .path = "/Roles/UpdateRoleRoutes",
             .body = object({{"role", appRole()}, {"routes", list({appRoute()})}}),
             .run = completes(
                 [editedRole] { return RolesRoutesRepository().updateRoleRoutes(editedRole); }),
             .ownKey = "get_sellers_error"},
            {.name = "deleteRoleRoutes",
             .method = "POST",
             .path = "/Roles/DeleteRoleRoutes",
             .body = R"({"id":2})",
             .run = completes([] {
                 // Only the id is sent. Both 422 and 423 are expected to show the server's own
                 // text, while updateRoleRoutes lists no such status.
                 return RolesRoutesRepository().deleteRoleRoutes(DeleteRoleRoutesRequest{2});
             }),
             .ownKey = "get_sellers_error",
             .statuses = {StatusCase::serverText(422), StatusCase::serverText(423)}},
            {.name = "getUsersRoles",
             .method = "GET",
             .path = "/Roles/GetUsersRoles",
             .answer = FakeAnswer::json(200, object({{"usersRoles", list({userRole()})},
                                                     {"appRoles", list({appRole()})}})),
             .run = yields([] { return UsersRolesRepository().getUsersRoles(); },
                           UsersRolesStateModel{{decoded<UserRoleModel>(userRole())}, {cashier}}),
             .ownKey = "get_sellers_error",
             .decodes = true},
            {.name = "changeUserRole",
             .method = "POST",
             .path = "/Roles/AddUserToRole",
             .body = R"({"userId":"9b1c-77","roleId":2})",
             .run = completes([] {
                 // Despite the method's name, the path is AddUserToRole. The user id is a text and
                 // the role id a number, as the quoted 9b1c-77 and the bare 2 in the body show.
                 return UsersRolesRepository().changeUserRole(UserRoleRequest{"9b1c-77", 2});
             }),
             .ownKey = "get_sellers_error"},
        };
    }
};

QTEST_GUILESS_MAIN(TestRolesRepositories)
#include "tst_roles_repositories.moc"
