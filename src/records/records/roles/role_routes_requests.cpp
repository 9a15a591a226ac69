/*
 * Turns the two role-saving requests into JSON; the update goes through RolesRoutesModel's writer,
 * so its format follows that record's.
 */
#include "records/roles/role_routes_requests.h"

#include "platform/json/json_record.h"
#include "records/roles/roles_routes_model.h"

void CreateRoleRoutesRequest::toJson(JsonWriter &json) const {
    json.write("roleName", roleName).write("routes", routes);
}

void UpdateRoleRoutesRequest::toJson(JsonWriter &json) const {
    RolesRoutesModel{role, routes}.toJson(json);
}
