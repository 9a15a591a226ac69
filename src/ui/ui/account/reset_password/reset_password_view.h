#pragma once

#include "ui/account/compact_form_view.h"

class ResetPasswordForm;

// The password reset form of small-tablet and desktop windows, on a
// rounded panel over the primary colour with the footer under it; both
// passwords start hidden.
class ResetPasswordView : public CompactFormView {
    Q_OBJECT
public:
    explicit ResetPasswordView(ResetPasswordForm *form, QWidget *parent = nullptr);
};
