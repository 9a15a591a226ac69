#include "ui/pages/auth/login/login_page.h"

#include "platform/localization/localization.h"

LoginPage::LoginPage(QWidget *parent)
    : TitleOnlyPage(i18n("Log In"), parent) {
}
