#pragma once

#include <QPushButton>

// The login page's link to the password recovery page: a centred text button
// in the theme's body-text colour.
class ForgotPasswordLink : public QPushButton {
    Q_OBJECT
public:
    explicit ForgotPasswordLink(QWidget *parent = nullptr);
};
