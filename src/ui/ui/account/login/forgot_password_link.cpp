/*
 * A click on the link sends the Router to the forgot-password route, passing the link itself as
 * the widget to start from.
 */
#include "ui/account/login/forgot_password_link.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/shared/navigation/router.h"

ForgotPasswordLink::ForgotPasswordLink(QWidget *parent)
    : TextLink(i18n("Forgot your Password?"), parent) {
    setObjectName(QStringLiteral("forgotPasswordLink"));
    connect(this, &QPushButton::clicked, this,
            [this] { Router::go(this, RoutePaths::forgotPassword); });
}
