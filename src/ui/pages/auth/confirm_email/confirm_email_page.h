/*
 * Declares the page for confirming an e-mail address, which keeps the token and address it is
 * given.
 */
#pragma once

#include "ui/pages/auth/title_only_page.h"

class ConfirmEmailPage : public TitleOnlyPage {
    Q_OBJECT
public:
    ConfirmEmailPage(const QString &token, const QString &email, QWidget *parent = nullptr);

    QString token() const { return _token; }
    QString email() const { return _email; }

private:
    QString _token;
    QString _email;
};
