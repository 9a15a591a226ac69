#pragma once

#include "contract/api_operation.h"
#include "contract/users/update_user_photo_request.h"
#include "contract/users/update_user_request.h"
#include "contract/users/user_activation_request.h"

#include <array>

// The writes of the company's users: who may sign in, a user's data and
// picture, each answered with nothing. (The users to activate,
// "GET /authentication/UsersActivation", are not typed yet: the user record's
// writer writes only what a user may change, not what that answer carries.)
struct UsersApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<UserActivationRequest, void> authorize{
        Post, "/authentication/AuthorizeUser", SignedIn, "/settings/usersactivation",
        "get_users_error"};
    static constexpr ApiOperationOf<UpdateUserRequest, void> update{
        Post, "/authentication/UpdateUser", SignedIn, "/settings/user /settings/usersupdate",
        "register_error"};
    static constexpr ApiOperationOf<UpdateUserPhotoRequest, void> updatePhoto{
        Post, "/authentication/UpdateUserPhoto", SignedIn, "/settings/user /settings/usersupdate",
        "register_error"};

    static constexpr std::array<const ApiOperation *, 3> operations{&authorize, &update,
                                                                    &updatePhoto};
};
