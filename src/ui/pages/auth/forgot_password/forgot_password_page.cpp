#include "ui/pages/auth/forgot_password/forgot_password_page.h"

#include "platform/localization/localization.h"
#include "ui/widgets/misc/ui_listener_widgets.h"

ForgotPasswordPage::ForgotPasswordPage(QWidget *parent)
    : TitleOnlyPage(i18n("Recover Your Account"), parent) {
    UIListenerWidgets::listen(this);
}
