/*
 * Builds the two password fields of the reset form alike, through passwordField, and then gives
 * each an eye button. Whether the two texts match is not checked here.
 */
#include "ui/account/reset_password/reset_password_form.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/password_eye.h"

#include <QLineEdit>

// The header declares the fields before the eyes, and the initialisation follows that order, so
// addEye receives finished fields.
ResetPasswordForm::ResetPasswordForm(QWidget *owner)
    : AccountForm(owner)
    , _password(passwordField(QStringLiteral("password"), i18n("Enter new password")))
    , _confirmation(passwordField(QStringLiteral("confirmation"), i18n("Confirm Password")))
    , _passwordEye(addEye(_password))
    , _confirmationEye(addEye(_confirmation)) {
}

FormTextField *ResetPasswordForm::passwordField(const QString &objectName, const QString &hint) {
    FormTextField *field = addField(objectName, hint, 0, QStringLiteral(":/assets/icons/lock.svg"));
    field->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                       Qt::ImhSensitiveData);
    // Each field checks only itself; "Save" compares the two.
    field->setCheck([](const QString &text) {
        return FormValidator::passwordValidator(text, i18n("password"));
    });
    // Unlike a labelled field, the bare field is what moves between arrangements.
    addMovable(field);
    return field;
}
