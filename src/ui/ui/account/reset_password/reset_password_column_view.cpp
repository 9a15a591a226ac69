/*
 * Hands the reset form's two password fields and a "Save" action to the compact view, which
 * arranges them for the given layout.
 */
#include "ui/account/reset_password/reset_password_column_view.h"

#include "platform/localization/localization.h"
#include "ui/account/reset_password/reset_password_form.h"

ResetPasswordColumnView::ResetPasswordColumnView(ResetPasswordForm *form, AccountLayout layout,
                                                 QWidget *parent)
    : CompactFormView(layout, i18n("Reset Password"), QString(),
                      {form->password(), form->confirmation()}, i18n("Save"), parent) {
    setObjectName(layout == AccountLayout::portrait ? QStringLiteral("ResetPasswordPortraitView")
                                                    : QStringLiteral("ResetPasswordLandscapeView"));
    // The form outlives its views, so a password revealed in an earlier arrangement would
    // otherwise stay readable.
    form->hidePasswords();
}
