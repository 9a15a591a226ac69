#pragma once

#include "resources/routes.h"

// The company's users: who may sign in, their data and their pictures.
namespace users {

Reply activation(const Resources &r, const Call &call);
Reply authorize(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply updatePhoto(const Resources &r, const Call &call);
Reply picture(const Resources &r, const Call &call);

} // namespace users

// Adds this folder's routes to the server's table.
void addUsersRoutes(Routes &routes);
