#pragma once

#include "ui/account/account_page.h"
#include "ui/account/confirm_email/confirm_email_view_base.h"

// The outcome of the e-mail confirmation in mobile and tablet windows, on a
// raised card with the footer last inside it: held landscape, the card's inner
// side margins are each 15% of the window's width; upright, fixed margins.
class ConfirmEmailColumnView : public ConfirmEmailViewBase {
    Q_OBJECT
public:
    static constexpr double landscapeShare = 0.15;
    static constexpr int portraitMargin = 20;

    ConfirmEmailColumnView(bool confirmed, AccountLayout layout, QWidget *parent = nullptr);
};
