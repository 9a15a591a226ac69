/*
 * Collects a user name and password and emits them as a log-in request once the form validates.
 * One LoginForm belongs to the page and is passed to each arrangement that buildContent() makes,
 * while the view's button presses come back to the page as signals.
 */
#include "ui/pages/auth/login/login_page.h"

#include "ui/views/auth/login/login_form.h"
#include "ui/views/auth/login/login_landscape_view.h"
#include "ui/views/auth/login/login_portrait_view.h"
#include "ui/views/auth/login/login_view.h"
#include "ui/widgets/auth/login/update_endpoint.h"
#include "ui/widgets/misc/form_text_field.h"
#include "ui/widgets/misc/ui_listener_widgets.h"

LoginPage::LoginPage(QWidget *parent)
    : AccountPage(QStringLiteral("loginScaffold"), parent)
    , _form(new LoginForm(this)) {
    setObjectName(QStringLiteral("LoginPage"));
    UIListenerWidgets::listen(this);
    refresh();
}

LoginViewBase *LoginPage::view() const {
    return qobject_cast<LoginViewBase *>(content());
}

QWidget *LoginPage::buildContent(AccountLayout layout) {
    LoginViewBase *view = nullptr;
    switch (layout) {
    case AccountLayout::plain:
        view = new LoginView(_form);
        break;
    case AccountLayout::landscape:
        view = new LoginLandscapeView(_form);
        break;
    case AccountLayout::portrait:
        view = new LoginPortraitView(_form);
        break;
    }
    // Each arrangement is a new object, so its signals are connected here and not once in the
    // constructor.
    connect(view, &LoginViewBase::logInPressed, this, &LoginPage::logIn);
    connect(view, &LoginViewBase::settingsPressed, this, &LoginPage::settingsRequested);
    return view;
}

void LoginPage::releaseContent(QWidget *) {
    // Frees the shared form from the old arrangement, as the next one is built around it.
    _form->release();
}

void LoginPage::logIn() {
    // An invalid form ends the attempt here, and no request is emitted.
    if (!_form->validate())
        return;
    Q_EMIT logInRequested(_form->username()->text(), _form->password()->text());
}

UpdateEndpoint *LoginPage::openUpdateEndpoint() {
    auto *dialog = new UpdateEndpoint(this);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}
