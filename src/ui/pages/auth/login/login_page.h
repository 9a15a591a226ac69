#pragma once

#include "ui/pages/auth/title_only_page.h"

class LoginPage : public TitleOnlyPage {
    Q_OBJECT
public:
    explicit LoginPage(QWidget *parent = nullptr);
};
