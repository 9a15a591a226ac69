#include "ui/account/forgot_password/forgot_password_view.h"

#include "platform/localization/localization.h"
#include "ui/account/forgot_password/forgot_password_form.h"

ForgotPasswordView::ForgotPasswordView(ForgotPasswordForm *form, QWidget *parent)
    : CompactFormView(AccountLayout::plain, i18n("Recover Your Account"), i18n("Enter email"),
                      {form->email()}, i18n("Find"), parent) {
    setObjectName(QStringLiteral("ForgotPasswordView"));
    offerPastedLink();
}
