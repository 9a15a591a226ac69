#pragma once

#include "resources/routes.h"

// Signing in and out, the token refresh, the current user, registration and
// the account mails.
namespace auth {

Reply signIn(const Resources &r, const Call &call);
Reply refreshToken(const Resources &r, const Call &call);
Reply signOut(const Resources &r, const Call &call);
Reply currentUser(const Resources &r, const Call &call);
Reply registerAccount(const Resources &r, const Call &call);
Reply confirmEmail(const Resources &r, const Call &call);
Reply forgotPassword(const Resources &r, const Call &call);
Reply resetPassword(const Resources &r, const Call &call);

} // namespace auth

// Adds this folder's routes to the server's table.
void addAuthRoutes(Routes &routes);
