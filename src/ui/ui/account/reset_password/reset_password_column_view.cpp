#include "ui/account/reset_password/reset_password_column_view.h"

#include "platform/localization/localization.h"
#include "ui/account/reset_password/reset_password_form.h"

ResetPasswordLandscapeView::ResetPasswordLandscapeView(ResetPasswordForm *form, QWidget *parent)
    : CompactFormView(AccountLayout::landscape, i18n("Reset Password"), QString(),
                      {form->password(), form->confirmation()}, i18n("Save"), parent) {
    setObjectName(QStringLiteral("ResetPasswordLandscapeView"));
    form->hidePasswords();
}
