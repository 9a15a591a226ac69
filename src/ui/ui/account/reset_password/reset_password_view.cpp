/*
 * Builds the reset form from the two fields of the given ResetPasswordForm, in the layout the
 * caller asks for.
 */
#include "ui/account/reset_password/reset_password_view.h"

#include "platform/localization/i18n.h"
#include "ui/account/reset_password/reset_password_form.h"

ResetPasswordView::ResetPasswordView(ResetPasswordForm *form, AccountLayout layout, QWidget *parent)
    : CompactFormView(layout, i18n("Reset Password"), QString(),
                      {form->password(), form->confirmation()}, i18n("Save"), parent) {
    // The name follows the layout, so a lookup by object name can tell the three variants apart.
    setObjectName(forLayout(layout, QStringLiteral("ResetPasswordView"),
                            QStringLiteral("ResetPasswordLandscapeView"),
                            QStringLiteral("ResetPasswordPortraitView")));
}
