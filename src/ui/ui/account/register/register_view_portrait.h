#pragma once

#include "ui/account/register/register_view_base.h"

// The registration form of mobile and tablet windows in portrait: one
// scrolling column with narrow side margins, one field to a row; the footer last.
class RegisterViewPortrait : public RegisterViewBase {
    Q_OBJECT
public:
    static constexpr int sideMargin = 25;

    explicit RegisterViewPortrait(RegisterForm *form, QWidget *parent = nullptr);
};
