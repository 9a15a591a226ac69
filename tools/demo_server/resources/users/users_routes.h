#pragma once

#include "contract/users/update_user_photo_request.h"
#include "contract/users/update_user_request.h"
#include "contract/users/user_activation_request.h"
#include "resources/routes.h"

// The company's users: who may sign in, their data and their pictures.
namespace users {

Reply activation(const Resources &r, const Call &call);
void authorize(const Resources &r, const Call &call, const UserActivationRequest &request);
void update(const Resources &r, const Call &call, const UpdateUserRequest &request);
void updatePhoto(const Resources &r, const Call &call, const UpdateUserPhotoRequest &request);
Reply picture(const Resources &r, const Call &call);

} // namespace users

// Adds this folder's routes to the server's table.
void addUsersRoutes(Routes &routes);
