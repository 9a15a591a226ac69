#pragma once

#include "ui/account/account_page.h"
#include "ui/account/login/login_view_base.h"

// The login form of mobile and tablet windows: one scrolling column. Held
// landscape, it has wide side margins and "Sign Up" beside the settings
// button; upright, narrow margins and the settings button alone at the top
// right.
class LoginColumnView : public LoginViewBase {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 300;
    static constexpr int landscapeMargin = 120;
    static constexpr int portraitMargin = 25;

    // `layout` is landscape or portrait.
    LoginColumnView(LoginForm *form, AccountLayout layout, QWidget *parent = nullptr);
};
