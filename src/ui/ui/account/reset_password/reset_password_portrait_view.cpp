/*
 * Builds the upright reset form from the two fields of the given ResetPasswordForm, hiding both
 * passwords whenever such a view is made.
 */
#include "ui/account/reset_password/reset_password_portrait_view.h"

#include "platform/localization/localization.h"
#include "ui/account/reset_password/reset_password_form.h"

ResetPasswordPortraitView::ResetPasswordPortraitView(ResetPasswordForm *form, QWidget *parent)
    : CompactFormView(AccountLayout::portrait, i18n("Reset Password"), QString(),
                      {form->password(), form->confirmation()}, i18n("Save"), parent) {
    setObjectName(QStringLiteral("ResetPasswordPortraitView"));
    form->hidePasswords();
}
