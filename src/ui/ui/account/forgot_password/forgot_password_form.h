#pragma once

#include "ui/account/account_form.h"

class FormTextField;

// The password recovery form that its page keeps for its whole life: the
// e-mail field with its check.
class ForgotPasswordForm : public AccountForm {
    Q_OBJECT
public:
    explicit ForgotPasswordForm(QWidget *owner);

    FormTextField *email() const { return _email; }

private:
    FormTextField *_email;
};
