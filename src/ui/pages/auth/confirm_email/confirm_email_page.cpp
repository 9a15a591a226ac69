/*
 * Shows a loading mark until setResult() brings the outcome of the confirmation, then the view of
 * that outcome in the arrangement that fits the layout.
 */
#include "ui/pages/auth/confirm_email/confirm_email_page.h"

#include "ui/views/auth/confirm_email/confirm_email_landscape_view.h"
#include "ui/views/auth/confirm_email/confirm_email_portrait_view.h"
#include "ui/views/auth/confirm_email/confirm_email_view.h"
#include "ui/widgets/misc/loading_widget.h"

ConfirmEmailPage::ConfirmEmailPage(const QString &token, const QString &email, QWidget *parent)
    : AccountPage(QStringLiteral("confirmEmailScaffold"), parent, TopBar::primary)
    , _token(token)
    , _email(email) {
    setObjectName(QStringLiteral("ConfirmEmailPage"));
    refresh();
}

void ConfirmEmailPage::setResult(bool confirmed) {
    // Before the first answer _result is empty and equals neither true nor false, so a first
    // "false" still rebuilds the page; a repeated answer does not.
    if (_result == confirmed)
        return;
    _result = confirmed;
    rebuild();
}

ConfirmEmailViewBase *ConfirmEmailPage::view() const {
    return qobject_cast<ConfirmEmailViewBase *>(content());
}

QWidget *ConfirmEmailPage::buildContent(AccountLayout layout) {
    // Tests whether an answer has come, not whether it was "false".
    if (!_result)
        return new LoadingWidget;
    switch (layout) {
    case AccountLayout::plain:
        return new ConfirmEmailView(*_result);
    case AccountLayout::landscape:
        return new ConfirmEmailLandscapeView(*_result);
    case AccountLayout::portrait:
        break;
    }
    return new ConfirmEmailPortraitView(*_result);
}
