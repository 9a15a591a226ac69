#pragma once

#include "domain/models/requests/register_user_request.h"
#include "ui/pages/auth/account_page.h"

class ConfirmAccountDialog;
class RegisterForm;
class RegisterViewBase;

// The page of "/register": a new user enters a name, an e-mail address, a user
// name, the code of the company to join and a password twice. When the server
// has accepted the registration, the page covers itself with the dialog that
// asks the user to confirm the account by e-mail.
class RegisterPage : public AccountPage {
    Q_OBJECT
public:
    explicit RegisterPage(QWidget *parent = nullptr);

    RegisterForm *form() const { return _form; }
    // The arrangement shown now (RegisterView, RegisterViewLandscape or RegisterViewPortrait).
    RegisterViewBase *view() const;

    // Opens the success dialog for the new account's address.
    ConfirmAccountDialog *openConfirmAccountDialog(const QString &email);

Q_SIGNALS:
    void registerRequested(const RegisterUserRequest &request);

protected:
    QWidget *buildContent(AccountLayout layout) override;
    void releaseContent(QWidget *content) override;

private:
    void registerUser();

    RegisterForm *_form;
};
