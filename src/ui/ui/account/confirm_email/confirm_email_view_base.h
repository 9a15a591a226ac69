#pragma once

#include "ui/account/account_frame_view.h"

class AccountResult;

// What the three arrangements of the e-mail confirmation's outcome share: the
// outcome ("Account Confirmation", the icon, the text and, when the account is
// confirmed, "Get Started") and the footer in size 12. They differ in their frame.
class ConfirmEmailViewBase : public AccountFrameView {
    Q_OBJECT
public:
    static constexpr int footerPixelSize = 12;

    AccountResult *result() const { return _result; }

protected:
    ConfirmEmailViewBase(bool confirmed, const Frame &frame, QWidget *parent);

private:
    AccountResult *_result;
};
