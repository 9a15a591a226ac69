/*
 * Reads and writes the requests that create or edit a role with its permissions. On reading, the
 * routes pass through SentRoute and an edited role through SentRole, which take only the route
 * text and the role's id from the body. The helpers then unwrap these into the plain models that
 * the requests hold, with the other members left at 0 or empty.
 */
#include "contract/roles/role_routes_requests.h"

#include "contract/roles/roles_routes_model.h"
#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
QList<AppRouteModel> sentRoutes(const JsonReader &json) {
    const auto sent = json.required<QList<SentRoute>>("routes");
    JsonBounds::items(Limits::maxListItems).check("routes", sent);
    QList<AppRouteModel> routes;
    routes.reserve(sent.size());
    for (const SentRoute &route : sent)
        routes.append(route.route);
    return routes;
}

AppRoleModel sentRole(const JsonReader &json) {
    return json.required<SentRole>("role").role;
}

const JsonFields createFields{
    JsonField::required("roleName", &CreateRoleRoutesRequest::roleName,
                        JsonBounds::filledText(Limits::maxText)),
    JsonField::readWith("routes", &CreateRoleRoutesRequest::routes, sentRoutes),
};
} // namespace

CreateRoleRoutesRequest CreateRoleRoutesRequest::fromJson(const JsonReader &json) {
    return createFields.read(json);
}

void CreateRoleRoutesRequest::toJson(JsonWriter &json) const {
    createFields.write(json, *this);
}

UpdateRoleRoutesRequest UpdateRoleRoutesRequest::fromJson(const JsonReader &json) {
    return {sentRole(json), sentRoutes(json)};
}

// Reading does not mirror writing: a role {7, 3, "Cashier", "CASHIER"} goes out whole but reads
// back as {7, 0, "", ""}, and a route's number reads back as 0.
void UpdateRoleRoutesRequest::toJson(JsonWriter &json) const {
    RolesRoutesModel{role, routes}.toJson(json);
}

SentRoute SentRoute::fromJson(const JsonReader &json) {
    const auto route = json.required<QString>("route");
    JsonBounds::filledText(Limits::maxText).check("route", route);
    return {{0, route}};
}

// The positions are id, companyId, name and normalizedName; swapping the two numbers would still
// compile.
SentRole SentRole::fromJson(const JsonReader &json) {
    return {{json.required<int>("id"), 0, {}, {}}};
}
