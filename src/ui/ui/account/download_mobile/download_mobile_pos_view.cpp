/*
 * Builds the welcome page as one centred column inside a scroll area: logo, two lines of text, two
 * store buttons and the link to the login page. Everything is set up in the constructor, and the
 * only action connected is the "Continue" link, which asks the router for the login route.
 */
#include "ui/account/download_mobile/download_mobile_pos_view.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/account/account_view_parts.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int iconSize = 20;

// A store button: its text, then the store's icon.
QPushButton *storeButton(const QString &text, const QString &icon, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    // The icon is tinted in the colour meant for content on the primary colour, and rendered at
    // the same size that the button is told to show, so it needs no scaling.
    button->setIcon(SvgPictures::tintedIcon(icon, AppTheme::onPrimary, iconSize));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setLayoutDirection(Qt::RightToLeft); // the icon after the text
    button->setMinimumHeight(45);
    return button;
}
} // namespace

DownloadMobilePosView::DownloadMobilePosView(QWidget *parent)
    : QWidget(parent)
    , _logo(AccountViewParts::logo(this))
    , _android(storeButton(i18n("Download_Pos_Android"),
                           QStringLiteral(":/assets/icons/app_store.svg"), this))
    , _ios(storeButton(i18n("Download_Pos_IOS"), QStringLiteral(":/assets/icons/apple.svg"), this))
    , _continue(new TextLink(i18n("Continue"), this)) {
    setObjectName(QStringLiteral("DownloadMobilePosView"));
    // A plain QWidget does not paint its own background by default; this fills it from the
    // palette.
    setAutoFillBackground(true);

    QLabel *title = AccountViewParts::title(i18n("Welcome to KELO POS"), 30, true, this);
    title->setAlignment(Qt::AlignCenter);
    QLabel *line =
        AccountViewParts::text(i18n("Easy selling and billing for your business!"), this);
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("font-size: 20px;"));
    _android->setObjectName(QStringLiteral("androidButton"));
    _ios->setObjectName(QStringLiteral("iosButton"));
    _continue->setObjectName(QStringLiteral("continueLink"));

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the size of the viewport but does not shrink below its minimum. In a
    // tall window the two equal stretches centre the column; in a low one they collapse and the
    // page scrolls.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(25, 20, 25, 20);
    column->setSpacing(0);
    column->addStretch();
    // The logo, texts and buttons were created as children of this view. Adding them to the column
    // makes `content` their parent, so they scroll with it, and the accessors' pointers stay
    // valid.
    column->addWidget(_logo, 0, Qt::AlignHCenter);
    column->addSpacing(25);
    column->addWidget(title);
    column->addSpacing(10);
    column->addWidget(line);
    column->addSpacing(30);
    column->addWidget(_android, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(_ios, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(_continue, 0, Qt::AlignHCenter);
    column->addStretch();
    auto *whole = new QVBoxLayout(this);
    // No outer margins, so the scroll area reaches the edges of the page; the 25 and 20 above are
    // the only ones.
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);

    // The store buttons are there to be seen; they open nothing.
    connect(_continue, &QPushButton::clicked, this,
            [this] { Router::go(this, RoutePaths::login); });
}
