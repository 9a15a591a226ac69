#include "ui/account/register/register_page.h"

#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "ui/account/register/confirm_account_dialog.h"
#include "ui/account/register/register_form.h"
#include "ui/account/register/register_view.h"
#include "ui/shared/feedback/ui_listener_widgets.h"

RegisterPage::RegisterPage(AuthBloc &auth, UIBloc &ui, QWidget *parent)
    : AccountPage(QStringLiteral("registerScaffold"), parent, TopBar::primary)
    , _auth(auth)
    , _form(new RegisterForm(this)) {
    setObjectName(QStringLiteral("RegisterPage"));
    keepForm(_form);
    UIListenerWidgets::listen(this, ui);
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (const auto *registered = dynamic_cast<const AuthSuccessRegistration *>(state.get()))
            openConfirmAccountDialog(registered->email);
    });
    refresh();
}

RegisterView *RegisterPage::view() const {
    return qobject_cast<RegisterView *>(content());
}

QWidget *RegisterPage::buildContent(AccountLayout layout) {
    auto *view = new RegisterView(_form, layout, contentParent());
    connect(view, &RegisterView::registerPressed, this, &RegisterPage::registerUser);
    return view;
}

void RegisterPage::registerUser() {
    if (!_form->validate())
        return;
    _auth.add(RegisterUser(_form->request(Localization::instance().language())));
}

void RegisterPage::openConfirmAccountDialog(const QString &email) {
    (new ConfirmAccountDialog(email, this))->open();
}
