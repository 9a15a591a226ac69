#pragma once

#include "ui/account/compact_form_view.h"

class ResetPasswordForm;

// The password reset form of mobile and tablet windows in landscape,
// centred on the page without panel or footer; both passwords start hidden.
class ResetPasswordLandscapeView : public CompactFormView {
    Q_OBJECT
public:
    explicit ResetPasswordLandscapeView(ResetPasswordForm *form, QWidget *parent = nullptr);
};
