/*
 * Sends a press on the link to RoutePaths::forgotPassword through Router, with the link itself as
 * the context of the navigation.
 */
#include "ui/widgets/auth/login/forgot_password_link.h"

#include "platform/localization/localization.h"
#include "router/router.h"
#include "utilities/user_roles/route_paths.h"

ForgotPasswordLink::ForgotPasswordLink(QWidget *parent)
    : TextLink(i18n("Forgot your Password?"), parent) {
    setObjectName(QStringLiteral("forgotPasswordLink"));
    connect(this, &QPushButton::clicked, this,
            [this] { Router::go(this, RoutePaths::forgotPassword); });
}
