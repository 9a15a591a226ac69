/*
 * Connects the registration form to the sign-in holder: a view's registerPressed leads to
 * registerUser, which sends a RegisterUser event, and the answer comes back later as a state that
 * opens the confirmation dialog.
 */
#include "ui/account/register/register_page.h"

#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "ui/account/register/confirm_account_dialog.h"

RegisterPage::RegisterPage(AuthBloc &auth, UIBloc &ui, QWidget *parent)
    : AccountFormPage(QStringLiteral("registerScaffold"), ui, parent, TopBar::primary)
    , _auth(auth) {
    setObjectName(QStringLiteral("RegisterPage"));
    // Other states pass through here too; only a successful registration carries the address the
    // dialog shows.
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (const auto *registered = dynamic_cast<const AuthSuccessRegistration *>(state.get()))
            openConfirmAccountDialog(registered->email);
    });
    refresh();
}

void RegisterPage::connectView(RegisterView *view) {
    connect(view, &RegisterView::registerPressed, this, &RegisterPage::registerUser);
}

void RegisterPage::registerUser() {
    // Nothing is sent while a field fails its check.
    if (!form()->validate())
        return;
    _auth.add(RegisterUser(form()->request(Localization::instance().language())));
}

void RegisterPage::openConfirmAccountDialog(const QString &email) {
    (new ConfirmAccountDialog(email, this))->open();
}
