/*
 * Supplies the recovery form's texts and its single e-mail field to CompactFormView, then adds the
 * link button below.
 */
#include "ui/account/forgot_password/forgot_password_column_view.h"

#include "platform/localization/localization.h"
#include "ui/account/forgot_password/forgot_password_form.h"

ForgotPasswordColumnView::ForgotPasswordColumnView(ForgotPasswordForm *form, AccountLayout layout,
                                                   QWidget *parent)
    : CompactFormView(layout, i18n("Recover Your Account"),
                      i18n("Enter your email to search your account"), {form->email()},
                      i18n("Find"), parent) {
    // Only portrait has its own name here; every other layout gets the landscape one. The layout's
    // effect on the frame is decided in CompactFormView.
    setObjectName(layout == AccountLayout::portrait
                      ? QStringLiteral("ForgotPasswordPortraitView")
                      : QStringLiteral("ForgotPasswordLandscapeView"));
    offerPastedLink();
}
