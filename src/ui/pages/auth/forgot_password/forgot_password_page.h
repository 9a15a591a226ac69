/*
 * Declares the page for password recovery, based on TitleOnlyPage.
 */
#pragma once

#include "ui/pages/auth/title_only_page.h"

class ForgotPasswordPage : public TitleOnlyPage {
    Q_OBJECT
public:
    explicit ForgotPasswordPage(QWidget *parent = nullptr);
};
