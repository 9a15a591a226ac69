/*
 * Lays out a fixed-width column: the logo on top, the page buttons in a scrolling middle, the
 * settings button at the foot. Page and settings buttons both come from entryButton(), which takes
 * a function for the destination and asks it at each press. Selection is fixed at construction, so
 * showing another current entry takes a new rail.
 */
#include "ui/shell/navigation_rail.h"

#include "platform/localization/i18n.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int iconSize = 24;
constexpr int buttonMargin = 8;
// 24 + 2 * 8 = 40 pixels. The style's 20px border radius is half of that, which makes the buttons
// round, so change them together.
constexpr int buttonSize = iconSize + 2 * buttonMargin;
constexpr int railMargin = 8;
constexpr int gap = 15;

const char *railStyle = R"(
#navigationRail { background: #69B1F5; border-radius: 20px; }
#navigationRail QScrollArea { border: none; }
#navigationRail QToolButton { border: none; border-radius: 20px; padding: 0; background: #69B1F5; }
#navigationRail QToolButton:hover { background: #5F9FDD; }
#navigationRail QToolButton[selected="true"] { background: white; }
)";
} // namespace

NavigationRail::NavigationRail(const QList<FeaturePage> &permittedHomePages,
                               const QString &settingsTarget, const QString &current,
                               QWidget *parent)
    : QFrame(parent)
    , _settingsTarget(settingsTarget) {
    setObjectName(QStringLiteral("navigationRail"));
    setStyleSheet(QString::fromLatin1(railStyle) +
                  AppTheme::scrollAreaGround(QStringLiteral("transparent"),
                                             QStringLiteral("#navigationRail")));
    // 40 + 2 * 8 = 56 pixels, just the button with the layout's margin on either side.
    setFixedWidth(buttonSize + 2 * railMargin);

    auto *logo = new QLabel(this);
    logo->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/logo_min.svg"), 40));
    logo->setAlignment(Qt::AlignCenter);
    logo->setAccessibleName(QStringLiteral("KELO POS"));

    // Made without a parent because setWidget() below hands it to the scroll area.
    auto *middle = new QWidget;
    auto *column = new QVBoxLayout(middle);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // With the stretch after the loop this centres the buttons while they fit; when they don't,
    // both shrink to nothing and the column scrolls.
    column->addStretch();
    for (const FeaturePage &page : permittedHomePages) {
        // The gap goes only between buttons: three entries get two gaps.
        if (!_entries.isEmpty())
            column->addSpacing(gap);
        // The target is captured by value, since the press comes long after the loop's `page` is
        // gone.
        _entries.append(entryButton(page.label, page.icon, page.path == current,
                                    [target = page.target()] { return target; }));
        column->addWidget(_entries.last(), 0, Qt::AlignHCenter);
    }
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab stops at the rail's items
    scroll->setWidget(middle);
    // Lets the column grow to the viewport's height; without it the stretches would have no room
    // to share.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // too narrow; the wheel scrolls

    _settings = entryButton(QStringLiteral("Settings"), QStringLiteral("settings"),
                            current == RoutePaths::settings, [this] { return _settingsTarget; });
    // The button is made even without a target and only hidden, so settingsButton() still returns
    // a widget.
    _settings->setVisible(!_settingsTarget.isEmpty());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(railMargin, railMargin, railMargin, railMargin);
    layout->setSpacing(0);
    layout->addWidget(logo);
    layout->addSpacing(gap);
    layout->addWidget(scroll, 1);
    layout->addSpacing(gap);
    layout->addWidget(_settings, 0, Qt::AlignHCenter);
}

QToolButton *NavigationRail::entryButton(const QString &label, const QString &icon, bool selected,
                                         std::function<QString()> target) {
    auto *button = new QToolButton(this);
    button->setFixedSize(buttonSize, buttonSize);
    button->setIconSize(QSize(iconSize, iconSize));
    // The picture's colour follows the selection because a selected button has a white ground and
    // the others a blue one.
    button->setIcon(
        SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/navigation/%1.svg").arg(icon),
                                selected ? AppTheme::primary : AppTheme::onPrimary, iconSize));
    // The stylesheet's [selected="true"] rule matches this property. Changing it once the button
    // has been styled would need a repolish to show.
    button->setProperty("selected", selected);
    button->setToolTip(i18n(label));
    button->setAccessibleName(i18n(label));
    button->setCursor(Qt::PointingHandCursor);
    // Reachable by Tab, but a mouse press leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QToolButton::clicked, this, [this, target = std::move(target)] {
        const QString location = target();
        if (!location.isEmpty())
            Router::go(this, location);
    });
    return button;
}
