#pragma once

#include "ui/account/account_page.h"

class AuthBloc;
class CompactFormView;
class ResetPasswordForm;
class UIBloc;

// The page of "/resetPassword", which the link in the recovery mail opens with
// the query values "token" and "email": the user types the new password twice.
// When the server has taken it, the page covers itself with the confirmation.
class ResetPasswordPage : public AccountPage {
    Q_OBJECT
public:
    // `token` and `email` as the router decoded them; they go to the server as they
    // are, through `auth`. The page shows what the channel `ui` reports.
    ResetPasswordPage(AuthBloc &auth, UIBloc &ui, const QString &token, const QString &email,
                      QWidget *parent = nullptr);

    QString token() const { return _token; }
    QString email() const { return _email; }
    ResetPasswordForm *form() const { return _form; }
    // The arrangement shown now (a ResetPasswordView).
    CompactFormView *view() const;

protected:
    QWidget *buildContent(AccountLayout layout) override;

private:
    void save();

    AuthBloc &_auth;
    UIBloc &_ui;
    QString _token;
    QString _email;
    ResetPasswordForm *_form;
};
