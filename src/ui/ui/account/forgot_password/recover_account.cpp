/*
 * Builds the dialog that follows a sent recovery mail and reports its outcome messages. "Resend
 * email" only emits resendRequested with the address shown; ForgotPasswordPage turns that into a
 * new request, and errors or messages come back through the channel `ui`. "Log In" leaves for the
 * login page through the router.
 */
#include "ui/account/forgot_password/recover_account.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RecoverAccount::RecoverAccount(UIBloc &ui, const QString &email, QWidget *parent)
    : PageCoverDialog(parent, panelMaxWidth, panelMaxHeight, 14)
    , _email(new FormTextField)
    , _resend(new QPushButton(i18n("Resend email")))
    , _logIn(new TextLink(i18n("Log In"))) {
    setObjectName(QStringLiteral("RecoverAccount"));
    QVBoxLayout *column = panel()->column();
    AccountViewParts::addHeading(column, i18n("Recover Your Account"), 20, true, panel());
    column->addSpacing(15);
    QLabel *sent = AccountViewParts::text(i18n("Email Sent"), panel());
    sent->setAlignment(Qt::AlignCenter);
    column->addWidget(sent);
    column->addSpacing(15);

    _email->setObjectName(QStringLiteral("email"));
    _email->edit()->setPlaceholderText(i18n("Email"));
    _email->edit()->setText(email);
    // Read-only stops the user from editing the address but not from selecting and copying it. It
    // also keeps the text equal to `email`, which the resend relies on.
    _email->edit()->setReadOnly(true);
    _email->setLeadingIcon(QStringLiteral(":/assets/icons/email.svg"));
    _email->setFixedWidth(fieldWidth);
    column->addWidget(_email, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    _resend->setObjectName(QStringLiteral("resendButton"));
    // As wide as the field above, so that their edges line up in the centred column.
    _resend->setFixedSize(fieldWidth, 45);
    column->addWidget(_resend, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    _logIn->setObjectName(QStringLiteral("logInLink"));
    column->addWidget(_logIn, 0, Qt::AlignHCenter);

    // The dialog covers the page, whose bars would stand beneath it: the outcome
    // of "Resend email" is shown over the dialog itself.
    ui.listen(this, [this](const UIBloc::StatePtr &state) {
        // A state that is neither an error nor a message matches no cast and shows nothing.
        if (const auto *error = dynamic_cast<const ui::Error *>(state.get()))
            NotificationBar::displayOver(this, NotificationBar::Kind::error, i18n("Error"),
                                         error->message);
        else if (const auto *message = dynamic_cast<const ui::Message *>(state.get()))
            NotificationBar::displayOver(this, NotificationBar::Kind::message, i18n("message"),
                                         message->message);
    });

    connect(_resend, &QPushButton::clicked, this,
            [this] { Q_EMIT resendRequested(_email->text()); });
    connect(_logIn, &QPushButton::clicked, this, [this] { Router::go(this, RoutePaths::login); });
}
