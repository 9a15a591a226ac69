// The codecs of the roles' records, compiled once here (platform/json/json.h).
#include "contract/roles/app_role_model.h"
#include "contract/roles/app_route_model.h"
#include "contract/roles/role_routes_requests.h"
#include "contract/roles/roles_permissions_state_model.h"
#include "contract/roles/roles_routes_model.h"
#include "contract/roles/user_role_request.h"
#include "contract/shared/identifier_requests.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(AppRoleModel);
KELO_JSON_CODECS(AppRouteModel);
KELO_JSON_CODECS(RolesRoutesModel);
KELO_JSON_CODECS(RolesPermissionsStateModel);
KELO_JSON_CODECS(CreateRoleRoutesRequest);
KELO_JSON_CODECS(UpdateRoleRoutesRequest);
KELO_JSON_CODECS(UserRoleRequest);
KELO_JSON_CODECS(DeleteRoleRoutesRequest);
// SentRoute and SentRole have a fromJson but no toJson, so they take the decoders macro. They
// serve only while a request is read: sentRoutes and sentRole unwrap them into AppRouteModel and
// AppRoleModel, the types the requests keep.
KELO_JSON_DECODERS(SentRoute);
KELO_JSON_DECODERS(SentRole);
