#pragma once

#include "ui/account/login/login_view_base.h"

// The login form of small-tablet and desktop windows: on a rounded panel in the
// canvas colour, at most 450 wide, centred on the page; the footer under it at
// the bottom of the window.
class LoginView : public LoginViewBase {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 250;
    static constexpr int panelMaxWidth = 450;
    static constexpr int panelRadius = 35;

    explicit LoginView(LoginForm *form, QWidget *parent = nullptr);

    QWidget *panel() const { return _panel; }

private:
    QWidget *_panel;
};
