/*
 * Fills CompactFormView with the recovery form's texts and the borrowed e-mail field, for all
 * three arrangements. The plain one has a shorter intro; the link button comes last in each.
 */
#include "ui/account/forgot_password/forgot_password_view.h"

#include "platform/localization/i18n.h"
#include "ui/account/forgot_password/forgot_password_form.h"

ForgotPasswordView::ForgotPasswordView(ForgotPasswordForm *form, AccountLayout layout,
                                       QWidget *parent)
    : CompactFormView(layout, i18n("Recover Your Account"),
                      layout == AccountLayout::plain
                          ? i18n("Enter email")
                          : i18n("Enter your email to search your account"),
                      {form->email()}, i18n("Find"), parent) {
    // The names stand in the order plain, landscape, portrait.
    setObjectName(forLayout(layout, QStringLiteral("ForgotPasswordView"),
                            QStringLiteral("ForgotPasswordLandscapeView"),
                            QStringLiteral("ForgotPasswordPortraitView")));
    offerPastedLink();
}
