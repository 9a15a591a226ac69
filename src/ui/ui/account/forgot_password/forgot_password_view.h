#pragma once

#include "ui/account/compact_form_view.h"

class ForgotPasswordForm;

// The password recovery form of small-tablet and desktop windows, on a
// rounded panel over the primary colour with the footer under it.
class ForgotPasswordView : public CompactFormView {
    Q_OBJECT
public:
    explicit ForgotPasswordView(ForgotPasswordForm *form, QWidget *parent = nullptr);
};
