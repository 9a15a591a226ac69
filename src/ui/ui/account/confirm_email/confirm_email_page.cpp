#include "ui/account/confirm_email/confirm_email_page.h"

#include "domain/account/auth_bloc.h"
#include "ui/account/confirm_email/confirm_email_view.h"
#include "ui/shared/feedback/loading_widget.h"

ConfirmEmailPage::ConfirmEmailPage(AuthBloc &auth, const QString &token, const QString &email,
                                   QWidget *parent)
    : AccountPage(QStringLiteral("confirmEmailScaffold"), parent, TopBar::primary)
    , _token(token)
    , _email(email) {
    setObjectName(QStringLiteral("ConfirmEmailPage"));
    // Only an answer that comes while the page shows is this visit's: an outcome
    // still held from an earlier confirmation belongs to another link.
    auth.listen(this, [this](const AuthBloc::StatePtr &state) {
        if (const auto *answer = dynamic_cast<const ConfirmEmailState *>(state.get()))
            setResult(answer->confirmed);
    });
    refresh();
}

void ConfirmEmailPage::setResult(bool confirmed) {
    if (_result == confirmed)
        return;
    _result = confirmed;
    rebuild();
}

ConfirmEmailView *ConfirmEmailPage::view() const {
    return qobject_cast<ConfirmEmailView *>(content());
}

QWidget *ConfirmEmailPage::buildContent(AccountLayout layout) {
    if (!_result)
        return new LoadingWidget;
    return new ConfirmEmailView(*_result, layout, contentParent());
}
