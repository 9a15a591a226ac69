#pragma once

#include "ui/shared/dialogs/page_cover_dialog.h"

class FormTextField;
class QPushButton;
class TextLink;
class UIBloc;

// The password recovery page's success dialog: it takes the place of the page,
// tells that the mail has been sent to the address shown, and offers to send
// it again or to go on to the login page.
class RecoverAccount : public PageCoverDialog {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 450;
    static constexpr int panelMaxHeight = 450;
    static constexpr int fieldWidth = 250;

    // `email` is the address the mail was sent to; the outcome of a resend comes
    // through the channel `ui`.
    RecoverAccount(UIBloc &ui, const QString &email, QWidget *parent);

    FormTextField *emailField() const { return _email; }
    QPushButton *resendButton() const { return _resend; }
    TextLink *logInLink() const { return _logIn; }

Q_SIGNALS:
    // "Resend email", with the address shown.
    void resendRequested(const QString &email);

private:
    FormTextField *_email;
    QPushButton *_resend;
    TextLink *_logIn;
};
