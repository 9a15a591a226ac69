#pragma once

#include "ui/shared/dialogs/page_cover_dialog.h"

class AccountResult;

// The password reset page's success dialog: it takes the place of the page and
// tells that the password has been changed; "Get Started" leads to the login page.
class PasswordResetConfirmation : public PageCoverDialog {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 750;

    explicit PasswordResetConfirmation(QWidget *parent);

    AccountResult *result() const { return _result; }

private:
    AccountResult *_result;
};
