#pragma once

#include "ui/shared/layout/text_link.h"

// The login page's link to the password recovery page.
class ForgotPasswordLink : public TextLink {
    Q_OBJECT
public:
    explicit ForgotPasswordLink(QWidget *parent = nullptr);
};
