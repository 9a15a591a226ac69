#pragma once

#include "ui/account/register/register_view_base.h"

// The registration form of small-tablet and desktop windows: on a rounded panel, at most
// 750 wide, centred on the page, two fields to a row; the footer under the panel.
class RegisterView : public RegisterViewBase {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 750;

    explicit RegisterView(RegisterForm *form, QWidget *parent = nullptr);
};
