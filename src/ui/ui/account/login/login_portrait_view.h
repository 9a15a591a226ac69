#pragma once

#include "ui/account/login/login_view_base.h"

// The login form of mobile and tablet windows in portrait: one scrolling column
// with narrow side margins, the settings button alone at the top right.
class LoginPortraitView : public LoginViewBase {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 300;
    static constexpr int sideMargin = 25;

    explicit LoginPortraitView(LoginForm *form, QWidget *parent = nullptr);
};
