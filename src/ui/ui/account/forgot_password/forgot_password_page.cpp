#include "ui/account/forgot_password/forgot_password_page.h"

#include "domain/account/auth_bloc.h"
#include "ui/account/forgot_password/recover_account.h"
#include "ui/shared/forms/form_text_field.h"

ForgotPasswordPage::ForgotPasswordPage(AuthBloc &auth, UIBloc &ui, QWidget *parent)
    : AccountFormPage(QStringLiteral("forgotPasswordScaffold"), ui, parent)
    , _auth(auth)
    , _ui(ui) {
    setObjectName(QStringLiteral("ForgotPasswordPage"));
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (state->status == AuthStates::Status::emailSent)
            openRecoverAccount();
    });
    refresh();
}

void ForgotPasswordPage::connectView(ForgotPasswordView *view) {
    // The address goes out as typed, checked or not: the server decides.
    connect(view, &CompactFormView::actionPressed, this,
            [this] { requestRecovery(form()->email()->text()); });
}

void ForgotPasswordPage::requestRecovery(const QString &email) {
    _sentEmail = email;
    _auth.add(ForgotPasswordEvent(ForgotPasswordRequest{email}));
}

void ForgotPasswordPage::openRecoverAccount() {
    // The server's answer is not an address: the dialog shows the one the user typed.
    auto *dialog = new RecoverAccount(_ui, _sentEmail, this);
    connect(dialog, &RecoverAccount::resendRequested, this, &ForgotPasswordPage::requestRecovery);
    dialog->open();
}
