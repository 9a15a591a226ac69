#include "ui/account/forgot_password/forgot_password_page.h"

#include "domain/account/auth_bloc.h"
#include "ui/account/forgot_password/forgot_password_form.h"
#include "ui/account/forgot_password/forgot_password_view.h"
#include "ui/account/forgot_password/recover_account.h"
#include "ui/shared/feedback/ui_listener_widgets.h"
#include "ui/shared/forms/form_text_field.h"

ForgotPasswordPage::ForgotPasswordPage(AuthBloc &auth, UIBloc &ui, QWidget *parent)
    : AccountPage(QStringLiteral("forgotPasswordScaffold"), parent)
    , _auth(auth)
    , _ui(ui)
    , _form(new ForgotPasswordForm(this)) {
    setObjectName(QStringLiteral("ForgotPasswordPage"));
    keepForm(_form);
    UIListenerWidgets::listen(this, ui);
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (state->status == AuthStates::Status::emailSent)
            openRecoverAccount();
    });
    refresh();
}

CompactFormView *ForgotPasswordPage::view() const {
    return qobject_cast<CompactFormView *>(content());
}

QWidget *ForgotPasswordPage::buildContent(AccountLayout layout) {
    auto *view = new ForgotPasswordView(_form, layout, contentParent());
    // The address goes out as typed, checked or not: the server decides.
    connect(view, &CompactFormView::actionPressed, this,
            [this] { requestRecovery(_form->email()->text()); });
    return view;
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
