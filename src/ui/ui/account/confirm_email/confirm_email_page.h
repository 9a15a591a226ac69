#pragma once

#include "ui/account/account_page.h"

#include <optional>

class AuthBloc;
class ConfirmEmailView;

// The page of "/confirmEmail", which the link in the confirmation mail opens
// with the query values "token" and "email". The route sends the confirmation
// once per visit; the page shows the loading indicator until `auth` answers and
// then whether the account is confirmed, for as long as it shows.
class ConfirmEmailPage : public AccountPage {
    Q_OBJECT
public:
    ConfirmEmailPage(AuthBloc &auth, const QString &token, const QString &email,
                     QWidget *parent = nullptr);

    QString token() const { return _token; }
    QString email() const { return _email; }

    // The answer to this visit's confirmation; none while it is awaited.
    std::optional<bool> result() const { return _result; }
    // The outcome shown; null while the loading indicator shows.
    ConfirmEmailView *view() const;

protected:
    QWidget *buildContent(AccountLayout layout) override;

private:
    void setResult(bool confirmed);

    QString _token;
    QString _email;
    std::optional<bool> _result;
};
