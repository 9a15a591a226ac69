#pragma once

#include "ui/account/account_form_page.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_view.h"

#include <functional>

class AuthStates;
class UpdateEndpoint;
struct AppContext;

// The page of "/login": a user signs in with a user name and a password and is
// taken to the first page that the role grants, as also when a stored sign-in
// is restored while the page shows. The page only turns input into events of
// the context's AuthBloc and follows its states. From here the user reaches the
// registration and password recovery pages and the server address dialog.
class LoginPage : public AccountFormPage<LoginForm, LoginView> {
    Q_OBJECT
public:
    // `fetchParameters` asks for the parameter lists of the session just signed
    // in, which belong to that session and not to the page.
    LoginPage(const AppContext &context, std::function<void()> fetchParameters,
              QWidget *parent = nullptr);

    // Opens the server address dialog over the page.
    UpdateEndpoint *openUpdateEndpoint();

protected:
    void connectView(LoginView *view) override;
    void showEvent(QShowEvent *event) override;

private:
    void logIn();
    void onAuthState(const AuthStates &state);
    // Signed in: the parameter lists are fetched and the first granted page opens.
    void moveOn();

    const AppContext &_context;
    std::function<void()> _fetchParameters;
    bool _focused = false;
};
