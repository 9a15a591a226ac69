/*
 * Declares a titled page that carries an e-mail address and a token, both set only at
 * construction.
 */
#pragma once

#include "ui/pages/auth/title_only_page.h"

class ResetPasswordPage : public TitleOnlyPage {
    Q_OBJECT
public:
    ResetPasswordPage(const QString &email, const QString &token, QWidget *parent = nullptr);

    QString email() const { return _email; }
    QString token() const { return _token; }

private:
    QString _email;
    QString _token;
};
