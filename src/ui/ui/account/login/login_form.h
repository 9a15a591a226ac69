#pragma once

#include "ui/account/account_form.h"

class FormTextField;
class PasswordEye;
class QAction;

// The sign-in form that the login page keeps for its whole life and hands to
// whichever arrangement it shows: the user-name and password fields with their
// checks, and the eye button of the password field. The fields move from one
// arrangement to the next, so what was typed survives a resize or a rotation.
class LoginForm : public AccountForm {
    Q_OBJECT
public:
    static constexpr int maxLength = 20;

    // `owner` holds the fields while no arrangement does.
    explicit LoginForm(QWidget *owner);

    FormTextField *username() const { return _username; }
    FormTextField *password() const { return _password; }
    QAction *eyeButton() const;

    // Hides or shows the password and sets the eye button to match.
    void setPasswordHidden(bool hidden);
    bool isPasswordHidden() const;

private:
    // A field that must not be left empty, named for its check by `hintKey`.
    FormTextField *requiredField(const QString &objectName, const QString &hintKey,
                                 const QString &icon);

    FormTextField *_username;
    FormTextField *_password;
    PasswordEye *_eye;
};
