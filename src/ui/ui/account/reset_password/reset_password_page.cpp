#include "ui/account/reset_password/reset_password_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/account/reset_password/password_reset_confirmation.h"
#include "ui/shared/forms/form_text_field.h"

ResetPasswordPage::ResetPasswordPage(AuthBloc &auth, UIBloc &ui, const QString &token,
                                     const QString &email, QWidget *parent)
    : AccountFormPage(QStringLiteral("resetPasswordScaffold"), ui, parent)
    , _auth(auth)
    , _ui(ui)
    , _token(token)
    , _email(email) {
    setObjectName(QStringLiteral("ResetPasswordPage"));
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (state->status == AuthStates::Status::passwordReset)
            (new PasswordResetConfirmation(this))->open();
    });
    refresh();
}

void ResetPasswordPage::connectView(ResetPasswordView *view) {
    connect(view, &CompactFormView::actionPressed, this, &ResetPasswordPage::save);
}

void ResetPasswordPage::save() {
    // The texts must be equal as typed; the field checks do not hold the pair back.
    const QString password = form()->password()->text();
    const QString confirmation = form()->confirmation()->text();
    if (password != confirmation) {
        _ui.add(ErrorEvent(i18n("The password does not match")));
        return;
    }
    // The token and the address as the link brought them, never decoded again.
    const ResetPasswordRequest request{.token = _token, .email = _email, .password = confirmation};
    _auth.add(ResetPasswordEvent(request));
}
