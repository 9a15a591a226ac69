/*
 * Shows the "Reset Password" title, keeps the address and token it is given and passes itself to
 * UIListenerWidgets.
 */
#include "ui/pages/auth/reset_password/reset_password_page.h"

#include "platform/localization/localization.h"
#include "ui/widgets/misc/ui_listener_widgets.h"

ResetPasswordPage::ResetPasswordPage(const QString &email, const QString &token, QWidget *parent)
    : TitleOnlyPage(i18n("Reset Password"), parent)
    , _email(email)
    , _token(token) {
    UIListenerWidgets::listen(this);
}
