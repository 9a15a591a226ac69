#pragma once

#include "ui/account/confirm_email/confirm_email_view_base.h"

// The outcome of the e-mail confirmation in mobile and tablet windows in landscape: on a
// raised card whose inner side margins are each 15% of the window's width, the
// footer last inside the card.
class ConfirmEmailLandscapeView : public ConfirmEmailViewBase {
    Q_OBJECT
public:
    static constexpr double sideShare = 0.15;

    explicit ConfirmEmailLandscapeView(bool confirmed, QWidget *parent = nullptr);
};
