#pragma once

#include "ui/account/account_form_page.h"
#include "ui/account/reset_password/reset_password_form.h"
#include "ui/account/reset_password/reset_password_view.h"

class AuthBloc;
class UIBloc;

// The page of "/resetPassword", which the link in the recovery mail opens with
// the query values "token" and "email": the user types the new password twice.
// When the server has taken it, the page covers itself with the confirmation.
class ResetPasswordPage : public AccountFormPage<ResetPasswordForm, ResetPasswordView> {
    Q_OBJECT
public:
    // `token` and `email` as the router decoded them; they go to the server as they
    // are, through `auth`. The page shows what the channel `ui` reports.
    ResetPasswordPage(AuthBloc &auth, UIBloc &ui, const QString &token, const QString &email,
                      QWidget *parent = nullptr);

    QString token() const { return _token; }
    QString email() const { return _email; }

protected:
    void connectView(ResetPasswordView *view) override;

private:
    void save();

    AuthBloc &_auth;
    UIBloc &_ui;
    QString _token;
    QString _email;
};
