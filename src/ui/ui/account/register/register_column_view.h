#pragma once

#include "ui/account/register/register_view_base.h"

// The registration form of mobile and tablet windows in landscape: one
// scrolling column whose side margins are each 15% of the window's width, two
// fields to a row; the footer last.
class RegisterViewLandscape : public RegisterViewBase {
    Q_OBJECT
public:
    static constexpr double sideShare = 0.15;

    explicit RegisterViewLandscape(RegisterForm *form, QWidget *parent = nullptr);
};
