#pragma once

#include "ui/account/compact_form_view.h"

class ForgotPasswordForm;

// The password recovery form of mobile and tablet windows in landscape,
// centred on the page without panel or footer.
class ForgotPasswordLandscapeView : public CompactFormView {
    Q_OBJECT
public:
    explicit ForgotPasswordLandscapeView(ForgotPasswordForm *form, QWidget *parent = nullptr);
};
