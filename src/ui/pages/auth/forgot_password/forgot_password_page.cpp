/*
 * Takes an address and asks for password recovery by signal. The page creates one
 * ForgotPasswordForm and passes it to whichever arrangement buildContent() makes for the layout.
 * The button and the dialog's resend both go through requestRecovery(), which keeps the address
 * and emits it.
 */
#include "ui/pages/auth/forgot_password/forgot_password_page.h"

#include "ui/views/auth/forgot_password/forgot_password_form.h"
#include "ui/views/auth/forgot_password/forgot_password_landscape_view.h"
#include "ui/views/auth/forgot_password/forgot_password_portrait_view.h"
#include "ui/views/auth/forgot_password/forgot_password_view.h"
#include "ui/widgets/auth/forgot_password/recover_account.h"
#include "ui/widgets/misc/form_text_field.h"
#include "ui/widgets/misc/ui_listener_widgets.h"

ForgotPasswordPage::ForgotPasswordPage(QWidget *parent)
    : AccountPage(QStringLiteral("forgotPasswordScaffold"), parent)
    , _form(new ForgotPasswordForm(this)) {
    setObjectName(QStringLiteral("ForgotPasswordPage"));
    UIListenerWidgets::listen(this);
    // Comes after _form is created, because buildContent() passes the form to the view.
    refresh();
}

CompactFormView *ForgotPasswordPage::view() const {
    return qobject_cast<CompactFormView *>(content());
}

QWidget *ForgotPasswordPage::buildContent(AccountLayout layout) {
    CompactFormView *view = nullptr;
    switch (layout) {
    case AccountLayout::plain:
        view = new ForgotPasswordView(_form);
        break;
    case AccountLayout::landscape:
        view = new ForgotPasswordLandscapeView(_form);
        break;
    case AccountLayout::portrait:
        view = new ForgotPasswordPortraitView(_form);
        break;
    }
    // The address goes out as typed, checked or not: the server decides.
    connect(view, &CompactFormView::actionPressed, this,
            [this] { requestRecovery(_form->email()->text()); });
    return view;
}

void ForgotPasswordPage::releaseContent(QWidget *) {
    // The same form serves the next arrangement, so it is released from the one being given up.
    _form->release();
}

void ForgotPasswordPage::requestRecovery(const QString &email) {
    // Stored before the signal, so that a slot which opens the dialog at once gets the new
    // address.
    _sentEmail = email;
    Q_EMIT recoveryRequested(email);
}

RecoverAccount *ForgotPasswordPage::openRecoverAccount() {
    // The dialog gets the address last requested, even if the field has been edited since.
    auto *dialog = new RecoverAccount(_sentEmail, this);
    connect(dialog, &RecoverAccount::resendRequested, this, &ForgotPasswordPage::requestRecovery);
    dialog->open();
    return dialog;
}
