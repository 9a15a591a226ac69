#pragma once

#include "ui/account/compact_form_view.h"

class ForgotPasswordForm;

// The password recovery form of mobile and tablet windows, landscape or
// upright (`layout`), centred on the page without panel or footer.
class ForgotPasswordColumnView : public CompactFormView {
    Q_OBJECT
public:
    ForgotPasswordColumnView(ForgotPasswordForm *form, AccountLayout layout,
                             QWidget *parent = nullptr);
};
