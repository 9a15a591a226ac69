#pragma once

#include "ui/account/account_form_page.h"
#include "ui/account/register/register_form.h"
#include "ui/account/register/register_view.h"

class AuthBloc;
class ConfirmAccountDialog;

// The page of "/register": a new user enters a name, an e-mail address, a user
// name, the code of the company to join and a password twice. When the server
// has accepted the registration, the page covers itself with the dialog that
// asks the user to confirm the account by e-mail.
class RegisterPage : public AccountFormPage<RegisterForm, RegisterView> {
    Q_OBJECT
public:
    // The registration goes to `auth`; the page shows what the channel `ui` reports.
    RegisterPage(AuthBloc &auth, UIBloc &ui, QWidget *parent = nullptr);

protected:
    void connectView(RegisterView *view) override;

private:
    void registerUser();
    // The success dialog for the new account's address.
    void openConfirmAccountDialog(const QString &email);

    AuthBloc &_auth;
};
