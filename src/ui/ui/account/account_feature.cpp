#include "ui/account/account_feature.h"

#include "domain/account/auth_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "records/account/account_paths.h"
#include "ui/account/confirm_email/confirm_email_page.h"
#include "ui/account/download_mobile/download_mobile_pos_view.h"
#include "ui/account/forgot_password/forgot_password_page.h"
#include "ui/account/login/login_page.h"
#include "ui/account/register/register_page.h"
#include "ui/account/reset_password/reset_password_page.h"
#include "ui/shell/feature_registry.h"

void registerAccount(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const SessionHolder<ParametersBloc> parameters = features.uses<ParametersBloc>();
    features.addSignedOutRoutes({
        Route::of<DownloadMobilePosView>(RoutePaths::mobilePlatformDownload),
        Route::page(RoutePaths::login,
                    [&context, parameters](const RouterState &) {
                        // The lists belong to the session that the sign-in opens,
                        // so they are looked up when it has.
                        return std::make_unique<LoginPage>(
                            context, [parameters] { parameters->add(FetchParameters{}); });
                    }),
        Route::page(RoutePaths::register_,
                    [&context](const RouterState &) {
                        return std::make_unique<RegisterPage>(context.auth, context.ui);
                    }),
        // The confirmation goes out once per visit, here and not from the page,
        // which a resize or a change of theme lays out again: the server takes a
        // token only once. The values go as the router decoded them.
        Route::page(RoutePaths::confirmEmail,
                    [&context](const RouterState &state) {
                        const QString token = state.queryText("token");
                        const QString email = state.queryText("email");
                        context.auth.add(ConfirmEmail(ConfirmEmailRequest{token, email}));
                        return std::make_unique<ConfirmEmailPage>(context.auth, token, email);
                    }),
        Route::page(RoutePaths::forgotPassword,
                    [&context](const RouterState &) {
                        return std::make_unique<ForgotPasswordPage>(context.auth, context.ui);
                    }),
        Route::page(RoutePaths::resetPassword,
                    [&context](const RouterState &state) {
                        return std::make_unique<ResetPasswordPage>(context.auth, context.ui,
                                                                   state.queryText("token"),
                                                                   state.queryText("email"));
                    }),
    });
}
