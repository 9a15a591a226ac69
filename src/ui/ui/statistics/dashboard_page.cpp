/*
 * Builds a welcome screen with a logo, three lines of text and a button that leads to the home
 * route. Everything is set up in the constructor, and the page holds no state beyond the button.
 */
#include "ui/statistics/dashboard_page.h"

#include "platform/localization/i18n.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Plain text format keeps translated wording from being read as markup, and wrapping lets a long
// translation fit a narrow page. An empty style leaves the label with the look it inherits.
QLabel *text(const QString &content, const QString &style, QWidget *parent) {
    auto *label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}
} // namespace

DashboardPage::DashboardPage(QWidget *parent)
    : QWidget(parent)
    , _continue(new QPushButton(i18n("Continue"), this)) {
    auto *logo = new QLabel(this);
    logo->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/logo.svg"), 250));
    logo->setAlignment(Qt::AlignCenter);

    // The arrow follows the text: a right-to-left button draws its icon last.
    _continue->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_forward.svg"),
                                               AppTheme::onPrimary, 24));
    _continue->setIconSize(QSize(24, 24));
    _continue->setLayoutDirection(Qt::RightToLeft);
    _continue->setCursor(Qt::PointingHandCursor);
    // The page is both the connection's context and the widget given to the router, so the handler
    // is disconnected when the page is destroyed.
    connect(_continue, &QPushButton::clicked, this, [this] { Router::go(this, RoutePaths::home); });

    auto *layout = new QVBoxLayout(this);
    // This stretch and the equal one at the end share the spare height, which keeps the group
    // vertically centred.
    layout->addStretch();
    layout->addWidget(logo);
    layout->addSpacing(30);
    layout->addWidget(text(i18n("Welcome to KELO POS"),
                           QStringLiteral("font-size: 30px; font-weight: 700; color: %1;")
                               .arg(AppTheme::css(AppTheme::active().accentText)),
                           this));
    layout->addSpacing(15);
    layout->addWidget(text(i18n("Easy selling and billing for your business!"),
                           QStringLiteral("font-size: 20px; font-weight: 400;"), this));
    layout->addSpacing(15);
    layout->addWidget(text(i18n("Click on the button to Continue"), QString(), this));
    layout->addSpacing(25);
    layout->addWidget(_continue, 0, Qt::AlignHCenter);
    layout->addStretch();
}
