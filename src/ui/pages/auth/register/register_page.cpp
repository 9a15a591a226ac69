#include "ui/pages/auth/register/register_page.h"

#include "platform/localization/localization.h"

RegisterPage::RegisterPage(QWidget *parent)
    : TitleOnlyPage(i18n("Sign Up"), parent) {
}
