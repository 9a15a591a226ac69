#pragma once

#include "ui/account/confirm_email/confirm_email_view_base.h"

// The outcome of the e-mail confirmation in mobile and tablet windows in portrait: on a
// raised card with fixed margins, the footer last inside the card.
class ConfirmEmailPortraitView : public ConfirmEmailViewBase {
    Q_OBJECT
public:
    static constexpr int sideMargin = 20;

    explicit ConfirmEmailPortraitView(bool confirmed, QWidget *parent = nullptr);
};
