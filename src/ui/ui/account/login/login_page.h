#pragma once

#include "ui/account/account_page.h"

#include <functional>

class AuthStates;
class LoginForm;
class LoginView;
class UpdateEndpoint;
struct AppContext;

// The page of "/login": a user signs in with a user name and a password and is
// taken to the first page that the role grants, as also when a stored sign-in
// is restored while the page shows. The page only turns input into events of
// the context's AuthBloc and follows its states. From here the user reaches the
// registration and password recovery pages and the server address dialog.
class LoginPage : public AccountPage {
    Q_OBJECT
public:
    // `fetchParameters` asks for the parameter lists of the session just signed
    // in, which belong to that session and not to the page.
    LoginPage(const AppContext &context, std::function<void()> fetchParameters,
              QWidget *parent = nullptr);

    LoginForm *form() const { return _form; }
    // The arrangement shown now.
    LoginView *view() const;

    // Opens the server address dialog over the page.
    UpdateEndpoint *openUpdateEndpoint();

protected:
    QWidget *buildContent(AccountLayout layout) override;
    void showEvent(QShowEvent *event) override;

private:
    void logIn();
    void onAuthState(const AuthStates &state);
    // Signed in: the parameter lists are fetched and the first granted page opens.
    void moveOn();

    const AppContext &_context;
    std::function<void()> _fetchParameters;
    LoginForm *_form;
    bool _focused = false;
};
