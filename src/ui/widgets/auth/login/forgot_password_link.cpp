#include "ui/widgets/auth/login/forgot_password_link.h"

#include "platform/localization/localization.h"
#include "router/router.h"

ForgotPasswordLink::ForgotPasswordLink(QWidget *parent)
    : QPushButton(i18n("Forgot your Password?"), parent) {
    setObjectName(QStringLiteral("forgotPasswordLink"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("font-size: 12px;"));
    connect(this, &QPushButton::clicked, this,
            [this] { Router::go(this, QStringLiteral("/forgotPassword")); });
}
