#include "ui/account/login/login_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"
#include "ui/account/login/update_endpoint.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/landing.h"
#include "ui/shared/navigation/router.h"

#include <QLineEdit>

LoginPage::LoginPage(const AppContext &context, std::function<void()> fetchParameters,
                     QWidget *parent)
    : AccountFormPage(QStringLiteral("loginScaffold"), context.ui, parent)
    , _context(context)
    , _fetchParameters(std::move(fetchParameters)) {
    setObjectName(QStringLiteral("LoginPage"));
    context.auth.listen(this, [this](const AuthBloc::StatePtr &state) { onAuthState(*state); });
    refresh();
}

void LoginPage::connectView(LoginView *view) {
    connect(view, &LoginView::logInPressed, this, &LoginPage::logIn);
    connect(view, &LoginView::settingsPressed, this,
            [this] { _context.auth.add(ShowUpdateEndpointEvent{}); });
}

void LoginPage::showEvent(QShowEvent *event) {
    AccountPage::showEvent(event);
    // The cursor waits in the user-name field when the page first shows.
    if (!_focused) {
        _focused = true;
        form()->username()->edit()->setFocus();
    }
}

void LoginPage::logIn() {
    if (!form()->validate())
        return;
    // The texts exactly as typed: a blank can belong to a user name or password.
    _context.auth.add(
        LoginUser(LoginRequest{form()->username()->text(), form()->password()->text()}));
}

void LoginPage::onAuthState(const AuthStates &state) {
    // A login page that is fading out after a new one was opened leaves the
    // reactions to the new one.
    const Router *router = Router::of(this);
    if (router && !router->pages().contains(this))
        return;
    if (state.isAuthenticated)
        moveOn();
    else if (state.status == AuthStates::Status::showUpdateEndpoint)
        openUpdateEndpoint();
}

void LoginPage::moveOn() {
    _fetchParameters();
    // A role that grants no page the program has still signs in, to the
    // welcome page.
    const QString first = Landing::location(_context);
    Router::go(this, first);
}

UpdateEndpoint *LoginPage::openUpdateEndpoint() {
    auto *dialog = new UpdateEndpoint(_context.auth, this);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}
