#pragma once

#include <QWidget>

class CustomDialogGeneral;
class FormTextField;
class QPushButton;
class SignInAgain;
class WrappingLabel;

// The question of SignInAgain over the page on show, after the server forgot
// the sign-in: who is signed in (fixed), the password, why a try was refused,
// "Sign out" and "Sign in". The page beneath stays as it was; the dialog
// closes when the question ends, and closing it (Esc) is signing out.
class SignInAgainDialog : public QWidget {
    Q_OBJECT
public:
    SignInAgainDialog(SignInAgain &again, QWidget *parent = nullptr);

    // Opens it with open() over `over` (the program's window).
    static CustomDialogGeneral *open(QWidget *over, SignInAgain &again);

    FormTextField *username() const { return _username; }
    FormTextField *password() const { return _password; }
    WrappingLabel *refusal() const { return _refusal; }
    QPushButton *signInButton() const { return _signIn; }
    QPushButton *signOutButton() const { return _signOut; }

private:
    void signIn();

    SignInAgain &_again;
    FormTextField *_username;
    FormTextField *_password;
    WrappingLabel *_refusal;
    QPushButton *_signIn;
    QPushButton *_signOut;
};
