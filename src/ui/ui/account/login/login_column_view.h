#pragma once

#include "ui/account/login/login_view_base.h"

// The login form of mobile and tablet windows in landscape: one scrolling
// column with wide side margins, "Sign Up" and the settings button side by side.
class LoginLandscapeView : public LoginViewBase {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 300;
    static constexpr int sideMargin = 120;

    explicit LoginLandscapeView(LoginForm *form, QWidget *parent = nullptr);
};
