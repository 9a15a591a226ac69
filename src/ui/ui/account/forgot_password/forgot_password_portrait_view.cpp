/*
 * Builds the recovery form with the layout fixed to portrait: CompactFormView places the borrowed
 * e-mail field and the buttons, and the link button follows below them.
 */
#include "ui/account/forgot_password/forgot_password_portrait_view.h"

#include "platform/localization/localization.h"
#include "ui/account/forgot_password/forgot_password_form.h"

ForgotPasswordPortraitView::ForgotPasswordPortraitView(ForgotPasswordForm *form, QWidget *parent)
    : CompactFormView(AccountLayout::portrait, i18n("Recover Your Account"),
                      i18n("Enter your email to search your account"), {form->email()},
                      i18n("Find"), parent) {
    setObjectName(QStringLiteral("ForgotPasswordPortraitView"));
    offerPastedLink();
}
