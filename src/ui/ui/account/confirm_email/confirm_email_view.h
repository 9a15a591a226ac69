#pragma once

#include "ui/account/account_frame_view.h"
#include "ui/account/account_page.h"

class AccountResult;

// The outcome of the e-mail confirmation ("Account Confirmation", the icon, the
// text and, when the account is confirmed, "Get Started") with the footer in
// size 12. In small-tablet and desktop windows (plain) on a rounded panel at
// most 750 wide, centred on the primary colour, with the footer under it; in
// mobile and tablet windows on a raised card with the footer last inside it:
// held landscape, the card's inner side margins are each 15% of the window's
// width; upright, fixed margins.
class ConfirmEmailView : public AccountFrameView {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 750;

    explicit ConfirmEmailView(bool confirmed, AccountLayout layout = AccountLayout::plain,
                              QWidget *parent = nullptr);

    AccountResult *result() const { return _result; }

private:
    AccountResult *_result;
};
