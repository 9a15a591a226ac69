#pragma once

#include "contract/account/register_user_request.h"
#include "ui/account/account_form.h"

class ColumnFormTextField;
class FormTextField;
class PasswordEye;

// The registration form that the registration page keeps for its whole life:
// seven labelled fields with their limits and checks, and the eye buttons of
// the two password fields.
class RegisterForm : public AccountForm {
    Q_OBJECT
public:
    static constexpr int nameMaxLength = 30;
    static constexpr int emailMaxLength = 250;
    static constexpr int usernameMaxLength = 20;
    static constexpr int usernameMinLength = 5;
    static constexpr int companyCodeMaxLength = 60;
    static constexpr int companyCodeMinLength = 4;
    static constexpr int passwordMaxLength = 20;

    explicit RegisterForm(QWidget *owner);

    FormTextField *firstName() const { return _firstName; }
    FormTextField *lastName() const { return _lastName; }
    FormTextField *email() const { return _email; }
    FormTextField *username() const { return _username; }
    FormTextField *companyCode() const { return _companyCode; }
    FormTextField *password() const { return _password; }
    FormTextField *confirmation() const { return _confirmation; }
    PasswordEye *passwordEye() const { return _passwordEye; }
    PasswordEye *confirmationEye() const { return _confirmationEye; }

    // The field with its label above it, as the arrangements place it.
    ColumnFormTextField *labelled(FormTextField *field) const;

    // The registration of the typed texts, exactly as typed, in `language`.
    RegisterUserRequest request(const QString &language) const;

private:
    FormTextField *labelledField(const QString &objectName, const QString &key, int maxLength);

    FormTextField *_firstName;
    FormTextField *_lastName;
    FormTextField *_email;
    FormTextField *_username;
    FormTextField *_companyCode;
    FormTextField *_password;
    FormTextField *_confirmation;
    PasswordEye *_passwordEye;
    PasswordEye *_confirmationEye;
};
