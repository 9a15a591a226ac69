#pragma once

#include "ui/account/compact_form_view.h"

class ResetPasswordForm;

// The password reset form of mobile and tablet windows, landscape or upright
// (`layout`), centred on the page without panel or footer; both passwords
// start hidden.
class ResetPasswordColumnView : public CompactFormView {
    Q_OBJECT
public:
    ResetPasswordColumnView(ResetPasswordForm *form, AccountLayout layout,
                            QWidget *parent = nullptr);
};
