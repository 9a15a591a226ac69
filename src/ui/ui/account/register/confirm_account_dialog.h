#pragma once

#include "ui/shared/dialogs/custom_dialog_general.h"

class QLabel;
class TextLink;

// The registration page's success dialog: it asks the new user to confirm the
// account through the mail sent to the given address. Neither a click outside
// nor Escape closes it; its one way on is "Log In".
class ConfirmAccountDialog : public CustomDialogGeneral {
    Q_OBJECT
public:
    static constexpr int contentWidth = 500;

    ConfirmAccountDialog(const QString &email, QWidget *parent);

    QLabel *emailLabel() const { return _email; }
    TextLink *logInLink() const { return _logIn; }

    void reject() override {}

protected:
    QRect placement(const QRect &host) const override;

private:
    QLabel *_email;
    TextLink *_logIn;
};
