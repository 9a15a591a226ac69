#pragma once

#include "ui/account/account_form_page.h"
#include "ui/account/forgot_password/forgot_password_form.h"
#include "ui/account/forgot_password/forgot_password_view.h"

class AuthBloc;
class RecoverAccount;
class UIBloc;

// The page of "/forgotPassword": a user who cannot sign in asks for a
// password-recovery mail to an address. When the server has sent it, the page
// covers itself with the dialog that offers to send it again.
class ForgotPasswordPage : public AccountFormPage<ForgotPasswordForm, ForgotPasswordView> {
    Q_OBJECT
public:
    // The requests go to `auth`; the page shows what the channel `ui` reports.
    ForgotPasswordPage(AuthBloc &auth, UIBloc &ui, QWidget *parent = nullptr);

protected:
    void connectView(ForgotPasswordView *view) override;

private:
    void requestRecovery(const QString &email);
    // The success dialog over the page, for the address last sent.
    void openRecoverAccount();

    AuthBloc &_auth;
    UIBloc &_ui;
    // The address of the last request, the one the mail went to: the dialog
    // shows it and sends it again on "Resend email".
    QString _sentEmail;
};
