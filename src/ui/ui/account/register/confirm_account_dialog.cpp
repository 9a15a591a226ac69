/*
 * Fills a centred dialog with a heading, the request to confirm, the new address and a "Log In"
 * link that routes to the login page. The size follows the content and is worked out in
 * placement(), which the constructor's margins and spacings feed through the body's layout.
 */
#include "ui/account/register/confirm_account_dialog.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int frameMargin = 10; // CustomDialogGeneral's, around the content
}

// The base receives an empty widget as its content, and the constructor body then fills that same
// widget through content().
ConfirmAccountDialog::ConfirmAccountDialog(const QString &email, QWidget *parent)
    : CustomDialogGeneral(new QWidget, parent)
    , _email(new QLabel(email))
    , _logIn(new TextLink(i18n("Log In"))) {
    setObjectName(QStringLiteral("ConfirmAccountDialog"));
    QWidget *body = content();
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(0);
    AccountViewParts::addHeading(column, i18n("confirm_your_account"), 18, true, body);
    column->addSpacing(15);
    column->addWidget(AccountViewParts::text(i18n("confirm_your_account_message"), body));
    column->addSpacing(15);

    auto *icon = new QLabel(body);
    icon->setPixmap(
        SvgPictures::tinted(QStringLiteral(":/assets/icons/person.svg"), AppTheme::primary, 24));
    _email->setObjectName(QStringLiteral("email"));
    // The address was typed by the user, so any markup in it is shown as plain characters.
    _email->setTextFormat(Qt::PlainText);
    _email->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(icon);
    row->addWidget(_email);
    row->addStretch();
    // Joining the row to the body's layout also gives the address label its parent.
    column->addLayout(row);
    column->addSpacing(15);

    _logIn->setObjectName(QStringLiteral("logInLink"));
    column->addWidget(_logIn, 0, Qt::AlignHCenter);
    connect(_logIn, &QPushButton::clicked, this, [this] { Router::go(this, RoutePaths::login); });
}

// Centres the dialog in the host and never lets it grow beyond it. In a host 800 wide the width is
// 500 + 2 * 10 = 520 and the left offset (800 - 520) / 2 = 140; in one 400 wide it is 400, and the
// height is measured for text wrapped at 380.
QRect ConfirmAccountDialog::placement(const QRect &host) const {
    const int width = qMin(contentWidth + 2 * frameMargin, host.width());
    const int height =
        qMin(neededHeight(content(), width - 2 * frameMargin) + 2 * frameMargin, host.height());
    return QRect(host.x() + (host.width() - width) / 2, host.y() + (host.height() - height) / 2,
                 width, height);
}
