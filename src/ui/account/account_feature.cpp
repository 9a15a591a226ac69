#include "ui/account/account_feature.h"

#include "domain/account/auth_bloc.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/account/confirm_email/confirm_email_page.h"
#include "ui/account/download_mobile/download_mobile_pos_view.h"
#include "ui/account/forgot_password/forgot_password_page.h"
#include "ui/account/login/login_page.h"
#include "ui/account/register/register_page.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shell/feature_registry.h"

void registerAccount(FeatureRegistry &features) {
    features.addRoutes({
        Route::of<DownloadMobilePosView>(RoutePaths::mobilePlatformDownload),
        Route::of<LoginPage>(RoutePaths::login),
        Route::of<RegisterPage>(RoutePaths::register_),
        // The confirmation goes out once per visit, here and not from the page,
        // which a resize or a change of theme lays out again: the server takes a
        // token only once. The values go as the router decoded them.
        Route::page(
            RoutePaths::confirmEmail,
            [](const RouterState &state) {
                const QString token = state.queryText("token");
                const QString email = state.queryText("email");
                locator.get<AuthBloc>()->add(ConfirmEmail(ConfirmEmailRequest{token, email}));
                return std::make_unique<ConfirmEmailPage>(token, email);
            }),
        Route::of<ForgotPasswordPage>(RoutePaths::forgotPassword),
        Route::page(RoutePaths::resetPassword,
                    [](const RouterState &state) {
                        return std::make_unique<ResetPasswordPage>(state.queryText("token"),
                                                                   state.queryText("email"));
                    }),
    });
}
