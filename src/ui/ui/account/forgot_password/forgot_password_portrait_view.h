#pragma once

#include "ui/account/compact_form_view.h"

class ForgotPasswordForm;

// The password recovery form of mobile and tablet windows in portrait,
// centred on the page without panel or footer.
class ForgotPasswordPortraitView : public CompactFormView {
    Q_OBJECT
public:
    explicit ForgotPasswordPortraitView(ForgotPasswordForm *form, QWidget *parent = nullptr);
};
