#pragma once

#include "ui/account/compact_form_view.h"

class ResetPasswordForm;

// The password reset form: in small-tablet and desktop windows (plain) on a
// rounded panel over the primary colour with the footer under it; in mobile
// and tablet windows, landscape or upright, centred on the page without panel
// or footer.
class ResetPasswordView : public CompactFormView {
    Q_OBJECT
public:
    explicit ResetPasswordView(ResetPasswordForm *form, AccountLayout layout = AccountLayout::plain,
                               QWidget *parent = nullptr);
};
