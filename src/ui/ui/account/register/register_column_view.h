#pragma once

#include "ui/account/account_page.h"
#include "ui/account/register/register_view_base.h"

// The registration form of mobile and tablet windows, one scrolling column
// with the footer last: held landscape, side margins of 15% of the window's
// width each and two fields to a row; upright, narrow margins and one field
// to a row.
class RegisterColumnView : public RegisterViewBase {
    Q_OBJECT
public:
    static constexpr double landscapeShare = 0.15;
    static constexpr int portraitMargin = 25;

    RegisterColumnView(RegisterForm *form, AccountLayout layout, QWidget *parent = nullptr);
};
