#pragma once

#include "ui/account/compact_form_view.h"

class ResetPasswordForm;

// The password reset form of mobile and tablet windows in portrait,
// centred on the page without panel or footer; both passwords start hidden.
class ResetPasswordPortraitView : public CompactFormView {
    Q_OBJECT
public:
    explicit ResetPasswordPortraitView(ResetPasswordForm *form, QWidget *parent = nullptr);
};
