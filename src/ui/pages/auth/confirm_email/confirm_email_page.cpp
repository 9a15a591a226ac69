#include "ui/pages/auth/confirm_email/confirm_email_page.h"

#include "platform/localization/localization.h"

ConfirmEmailPage::ConfirmEmailPage(const QString &token, const QString &email, QWidget *parent)
    : TitleOnlyPage(i18n("Account Confirmation"), parent)
    , _token(token)
    , _email(email) {
}
