#pragma once

#include "ui/account/account_form.h"

class FormTextField;
class PasswordEye;

// The password reset form that its page keeps for its whole life: the new
// password and its confirmation, each with its check and its eye button.
class ResetPasswordForm : public AccountForm {
    Q_OBJECT
public:
    explicit ResetPasswordForm(QWidget *owner);

    FormTextField *password() const { return _password; }
    FormTextField *confirmation() const { return _confirmation; }
    PasswordEye *passwordEye() const { return _passwordEye; }
    PasswordEye *confirmationEye() const { return _confirmationEye; }

private:
    FormTextField *passwordField(const QString &objectName, const QString &hint);

    FormTextField *_password;
    FormTextField *_confirmation;
    PasswordEye *_passwordEye;
    PasswordEye *_confirmationEye;
};
