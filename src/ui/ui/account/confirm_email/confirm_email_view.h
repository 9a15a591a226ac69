#pragma once

#include "ui/account/confirm_email/confirm_email_view_base.h"

// The outcome of the e-mail confirmation in small-tablet and desktop windows: on a rounded
// panel at most 750 wide, centred on the primary colour, with the footer under it.
class ConfirmEmailView : public ConfirmEmailViewBase {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 750;

    explicit ConfirmEmailView(bool confirmed, QWidget *parent = nullptr);
};
