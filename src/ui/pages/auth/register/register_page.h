#pragma once

#include "ui/pages/auth/title_only_page.h"

class RegisterPage : public TitleOnlyPage {
    Q_OBJECT
public:
    explicit RegisterPage(QWidget *parent = nullptr);
};
