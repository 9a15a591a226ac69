#include "ui/account/register/register_page.h"

#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "ui/account/register/confirm_account_dialog.h"
#include "ui/account/register/register_column_view.h"
#include "ui/account/register/register_form.h"
#include "ui/account/register/register_view.h"
#include "ui/shared/feedback/ui_listener_widgets.h"

RegisterPage::RegisterPage(AuthBloc &auth, UIBloc &ui, QWidget *parent)
    : AccountPage(QStringLiteral("registerScaffold"), parent, TopBar::primary)
    , _auth(auth)
    , _form(new RegisterForm(this)) {
    setObjectName(QStringLiteral("RegisterPage"));
    UIListenerWidgets::listen(this, ui);
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (const auto *registered = dynamic_cast<const AuthSuccessRegistration *>(state.get()))
            openConfirmAccountDialog(registered->email);
    });
    refresh();
}

RegisterViewBase *RegisterPage::view() const {
    return qobject_cast<RegisterViewBase *>(content());
}

QWidget *RegisterPage::buildContent(AccountLayout layout) {
    auto *view = arrangement<RegisterViewBase, RegisterView, RegisterColumnView>(layout, _form);
    connect(view, &RegisterViewBase::registerPressed, this, &RegisterPage::registerUser);
    return view;
}

void RegisterPage::releaseContent(QWidget *) {
    _form->release();
}

void RegisterPage::registerUser() {
    if (!_form->validate())
        return;
    _auth.add(RegisterUser(_form->request(Localization::instance().language())));
}

void RegisterPage::openConfirmAccountDialog(const QString &email) {
    (new ConfirmAccountDialog(email, this))->open();
}
