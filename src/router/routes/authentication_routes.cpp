/*
 * Maps the pages for visitors who are not signed in to their paths. Most rows need just a page
 * type; the two reached with a token build their page from the query. The same paths stand in the
 * redirect's public list, so a path changed here has to change there too, or a signed-in user is
 * no longer sent away from it.
 */
#include "router/routes/authentication_routes.h"

#include "ui/pages/auth/confirm_email/confirm_email_page.h"
#include "ui/pages/auth/download_mobile/download_mobile_pos_view.h"
#include "ui/pages/auth/forgot_password/forgot_password_page.h"
#include "ui/pages/auth/login/login_page.h"
#include "ui/pages/auth/register/register_page.h"
#include "ui/pages/auth/reset_password/reset_password_page.h"

const std::vector<Route> &AuthenticationRoutes::routes() {
    static const std::vector<Route> list = {
        Route::of<DownloadMobilePosView>(QStringLiteral("/mobilePlatformDownload")),
        Route::of<LoginPage>(QStringLiteral("/login")),
        Route::of<RegisterPage>(QStringLiteral("/register")),
        Route::page(QStringLiteral("/confirmEmail"),
                    [](const RouterState &state) {
                        // Token and email are read from the state passed in when the page is made,
                        // not when the table is built.
                        return std::make_unique<ConfirmEmailPage>(state.queryText("token"),
                                                                  state.queryText("email"));
                    }),
        Route::of<ForgotPasswordPage>(QStringLiteral("/forgotPassword")),
        Route::page(QStringLiteral("/resetPassword"),
                    [](const RouterState &state) {
                        return std::make_unique<ResetPasswordPage>(state.queryText("token"),
                                                                   state.queryText("email"));
                    }),
    };
    return list;
}
