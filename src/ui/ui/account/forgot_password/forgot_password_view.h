#pragma once

#include "ui/account/compact_form_view.h"

class ForgotPasswordForm;

// The password recovery form: in small-tablet and desktop windows (plain) on a
// rounded panel over the primary colour with the footer under it; in mobile
// and tablet windows, landscape or upright, centred on the page without panel
// or footer.
class ForgotPasswordView : public CompactFormView {
    Q_OBJECT
public:
    explicit ForgotPasswordView(ForgotPasswordForm *form,
                                AccountLayout layout = AccountLayout::plain,
                                QWidget *parent = nullptr);
};
