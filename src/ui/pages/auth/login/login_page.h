#pragma once

#include "ui/pages/auth/account_page.h"

class LoginForm;
class LoginViewBase;
class UpdateEndpoint;

// The page of "/login": a user signs in with a user name and a password and is
// taken to the first page that the role grants, as also when a stored sign-in
// is restored while the page shows. From here the user reaches the
// registration and password recovery pages and the server address dialog.
class LoginPage : public AccountPage {
    Q_OBJECT
public:
    explicit LoginPage(QWidget *parent = nullptr);

    LoginForm *form() const { return _form; }
    // The arrangement shown now (LoginView, LoginLandscapeView or LoginPortraitView).
    LoginViewBase *view() const;

    // Opens the server address dialog over the page.
    UpdateEndpoint *openUpdateEndpoint();

Q_SIGNALS:
    void logInRequested(const QString &username, const QString &password);
    void settingsRequested();

protected:
    QWidget *buildContent(AccountLayout layout) override;
    void releaseContent(QWidget *content) override;

private:
    void logIn();

    LoginForm *_form;
};
