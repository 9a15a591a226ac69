/*
 * Builds the rail from the permitted home routes and the settings target. Each route is looked up
 * in AppRoutes::homeEnumToRoute(), its position there becomes a NavigationItems value, and that
 * value picks the label, icon and location from one table. The table, the enum and the route
 * numbering must therefore keep the same order. The current entry is fixed at construction; a
 * click only asks the Router to go elsewhere.
 */
#include "ui/shell/navigation_rail.h"

#include "platform/localization/localization.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shell/app_routes.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
struct Entry {
    const char *label; // translation key
    // File name, without its extension, of an SVG among the navigation icons; entryButton()
    // completes the path.
    const char *icon;
    // Empty for the settings entry, whose destination differs by user and is held in
    // _settingsTarget.
    QString location;
};

// By NavigationItems value.
const Entry entries[] = {
    {"Dashboard", "dashboard", RoutePaths::dashboard},
    {"Clients", "people", RoutePaths::clients + QStringLiteral("/?page=1")},
    {"Products", "assignment", RoutePaths::products + QStringLiteral("?page=1")},
    {"Prices Range", "price_change", RoutePaths::pricesRange},
    {"Orders", "shopping_bag", RoutePaths::orders},
    {"Invoices", "shopping_cart", RoutePaths::invoices},
    {"Credit Notes", "invoice", RoutePaths::creditNotes},
    {"Drawer_Balance", "inbox_trays", RoutePaths::drawerBalance},
    {"Kitchen", "kitchen", RoutePaths::chefView},
    {"Settings", "settings", {}},
};

// `none` is 10, one past the last of the ten rows (0 to 9), so it must be caught before the table
// is indexed.
const Entry &entryOf(NavigationItems item) {
    static const Entry nothing{"", "", {}}; // NavigationItems::none
    return item == NavigationItems::none ? nothing : entries[int(item)];
}

constexpr int iconSize = 24;
constexpr int buttonMargin = 8;
// 24 + 2 * 8 = 40, twice the 20px border radius in the style below, which makes the buttons round;
// change one and the other must follow.
constexpr int buttonSize = iconSize + 2 * buttonMargin;
constexpr int railMargin = 8;
constexpr int gap = 15;

// The `selected` selector matches the dynamic property that entryButton() sets, and
// #navigationRail the object name given in the constructor.
const char *railStyle = R"(
#navigationRail { background: #69B1F5; border-radius: 20px; }
#navigationRail QScrollArea { border: none; }
#navigationRail QToolButton { border: none; border-radius: 20px; padding: 0; background: #69B1F5; }
#navigationRail QToolButton:hover { background: #5F9FDD; }
#navigationRail QToolButton[selected="true"] { background: white; }
)";
} // namespace

NavigationRail::NavigationRail(const QStringList &permittedHomeRoutes,
                               const QString &settingsTarget, NavigationItems current,
                               QWidget *parent)
    : QFrame(parent)
    , _settingsTarget(settingsTarget) {
    setObjectName(QStringLiteral("navigationRail"));
    setStyleSheet(QString::fromLatin1(railStyle) +
                  AppTheme::scrollAreaGround(QStringLiteral("transparent"),
                                             QStringLiteral("#navigationRail")));
    // 40 + 2 * 8 = 56 pixels, just the button and the layout's side margins.
    setFixedWidth(buttonSize + 2 * railMargin);

    auto *logo = new QLabel(this);
    logo->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/logo_min.svg"), 40));
    logo->setAlignment(Qt::AlignCenter);
    logo->setAccessibleName(QStringLiteral("KELO POS"));

    // Made without a parent, as the scroll area takes ownership in setWidget().
    auto *middle = new QWidget;
    auto *column = new QVBoxLayout(middle);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This stretch and its twin after the loop centre the buttons vertically while there is room
    // to spare.
    column->addStretch();
    const QMap<int, QString> &homeRoutes = AppRoutes::homeEnumToRoute();
    // The outer loop runs over the permitted routes, so their order sets the order of the buttons.
    // The inner one searches the map by value; a route without a position there gets no button.
    for (const QString &route : permittedHomeRoutes) {
        for (auto it = homeRoutes.cbegin(); it != homeRoutes.cend(); ++it) {
            if (it.value() != route)
                continue;
            // The gap goes before each button but the first: three buttons take 3 * 40 + 2 * 15 =
            // 150 pixels.
            if (!_entries.isEmpty())
                column->addSpacing(gap);
            _entries.append(entryButton(NavigationItems(it.key()), current));
            column->addWidget(_entries.last(), 0, Qt::AlignHCenter);
        }
    }
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab stops at the rail's items
    scroll->setWidget(middle);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // too narrow; the wheel scrolls

    // Made even when there is no target and then hidden, so settingsButton() is not null after
    // construction.
    _settings = entryButton(NavigationItems::settings, current);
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

QString NavigationRail::labelOf(NavigationItems item) {
    const char *label = entryOf(item).label;
    // An empty label is returned as an empty string without being looked up as a translation key.
    return *label ? i18n(label) : QString();
}

QString NavigationRail::locationOf(NavigationItems item) {
    return entryOf(item).location;
}

// Makes a button whose look is settled here: icon tint and background both follow from whether
// `item` is the current entry.
QToolButton *NavigationRail::entryButton(NavigationItems item, NavigationItems current) {
    const Entry &entry = entryOf(item);
    const bool selected = item == current;
    auto *button = new QToolButton(this);
    button->setFixedSize(buttonSize, buttonSize);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setIcon(SvgPictures::tintedIcon(
        QStringLiteral(":/assets/icons/navigation/%1.svg").arg(QLatin1String(entry.icon)),
        selected ? AppTheme::primary : AppTheme::onPrimary, iconSize));
    // Style sheets do not re-evaluate a property selector by themselves when the property changes,
    // so altering this later would also need the button's style to be reapplied.
    button->setProperty("selected", selected);
    button->setToolTip(i18n(entry.label));
    button->setAccessibleName(i18n(entry.label));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    // The target is worked out at the click: settings from _settingsTarget, the others from the
    // table. An empty one leaves the user on the present page.
    connect(button, &QToolButton::clicked, this, [this, item] {
        const QString target =
            item == NavigationItems::settings ? _settingsTarget : locationOf(item);
        if (!target.isEmpty())
            Router::go(this, target);
    });
    return button;
}
