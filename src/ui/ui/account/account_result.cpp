/*
 * Shows the outcome of an account action as a heading, a tinted icon and a text in one column. The
 * success flag picks the icon and its colour, and decides whether a button leading to the login
 * page follows.
 */
#include "ui/account/account_result.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QColor AccountResult::successGreen(0x4C, 0xAF, 0x50);
const QColor AccountResult::failureRed(0xF4, 0x43, 0x36);

AccountResult::AccountResult(const QString &title, bool success, const QString &text,
                             QWidget *parent)
    : QWidget(parent)
    , _success(success)
    , _icon(new QLabel(this))
    , _text(AccountViewParts::text(text, this)) {
    setObjectName(QStringLiteral("AccountResult"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // With no spacing of the layout's own, the gaps are just the ones added by hand: 20 under the
    // heading, 15 under the icon and 20 above the button.
    column->setSpacing(0);
    AccountViewParts::addHeading(column, title, 18, false, this);
    column->addSpacing(20);

    _icon->setObjectName(QStringLiteral("resultIcon"));
    // Shape and colour change together: a green check circle for success, a red error sign for
    // failure.
    _icon->setPixmap(SvgPictures::tinted(success ? QStringLiteral(":/assets/icons/check_circle.svg")
                                                 : QStringLiteral(":/assets/icons/error.svg"),
                                         success ? successGreen : failureRed, iconSize));
    _icon->setAlignment(Qt::AlignCenter);
    column->addWidget(_icon, 0, Qt::AlignHCenter);
    column->addSpacing(15);
    _text->setObjectName(QStringLiteral("resultText"));
    _text->setAlignment(Qt::AlignCenter);
    column->addWidget(_text);

    // A failure ends with its text and offers no button, so the way to the login page is given
    // only after a success.
    if (success) {
        _getStarted = new QPushButton(i18n("Get Started"), this);
        _getStarted->setObjectName(QStringLiteral("getStartedButton"));
        _getStarted->setFixedSize(200, 50);
        column->addSpacing(20);
        column->addWidget(_getStarted, 0, Qt::AlignHCenter);
        // The login page replaces everything, so no way back here remains.
        connect(_getStarted, &QPushButton::clicked, this,
                [this] { Router::go(this, RoutePaths::login); });
    }
}
