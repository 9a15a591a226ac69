/*
 * Stacks an optional header, a picture, a message and a Back button in one column. The button's
 * click and the Back shortcuts both end in goBack(), which hands this page to WayBack::go, so the
 * page stores no destination of its own.
 */
#include "ui/shell/error_page.h"

#include "platform/localization/i18n.h"
#include "ui/shared/header/user_pop_up.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/navigation/way_back.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/pictures/themed_icon.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ErrorPage::ErrorPage(QWidget *header, QWidget *parent)
    : QWidget(parent)
    , _back(new QPushButton(i18n("Back"), this)) {
    _back->setObjectName(QStringLiteral("errorBackButton"));
    _back->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_back.svg"),
                                           AppTheme::onPrimary, 24));
    _back->setIconSize(QSize(24, 24));
    _back->setCursor(Qt::PointingHandCursor);
    connect(_back, &QPushButton::clicked, this, &ErrorPage::goBack);

    auto *message = new QLabel(i18n("Page_not_available"), this);
    // Plain text keeps Qt from reading markup characters in a translation as rich text.
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("font-size: 24px;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    // Without a header the column starts at the stretch. With one, the layout makes this page its
    // parent, so it is destroyed with the page.
    if (header) {
        layout->addWidget(header);
        // Leaving this page needs no question: it is never a dead end.
        if (auto *popUp = header->findChild<UserPopUp *>())
            popUp->leaveTheWayBackToThePage();
    }
    // This stretch and the closing one share the spare height equally, which centres the picture,
    // message and button below the header.
    layout->addStretch();
    layout->addWidget(new ThemedIcon(QStringLiteral(":/assets/icons/error.svg"), 120, this), 0,
                      Qt::AlignHCenter);
    layout->addWidget(message);
    layout->addWidget(_back, 0, Qt::AlignHCenter);
    layout->addStretch();

    // The keys of going back, wherever the focus is in the window: the page
    // has no text field for Backspace to edit.
    keys::PageShortcuts::bind(this, keys::ShortcutId::Back, [this] { goBack(); });
    _back->setToolTip(keys::ShortcutTable::tooltip(_back->text(), keys::ShortcutId::Back));
}

void ErrorPage::goBack() {
    WayBack::go(this);
}
