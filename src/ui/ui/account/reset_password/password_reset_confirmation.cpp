/*
 * Shows the successful password change as an AccountResult inside the panel of a dialog that
 * covers the page.
 */
#include "ui/account/reset_password/password_reset_confirmation.h"

#include "platform/localization/i18n.h"
#include "ui/account/account_result.h"
#include "ui/shared/layout/rounded_panel.h"

#include <QVBoxLayout>

PasswordResetConfirmation::PasswordResetConfirmation(QWidget *parent)
    : PageCoverDialog(parent, panelMaxWidth, 0, 12)
    , _result(new AccountResult(i18n("Password Reset Confirmation"), true,
                                i18n("Your password has been successfully changed!"))) {
    setObjectName(QStringLiteral("PasswordResetConfirmation"));
    // The result is created without a parent; adding it to the panel's column gives it one.
    panel()->column()->addWidget(_result);
}
