#include "ui/settings/settings_page.h"

#include "domain/shared/app_context.h"
#include "platform/localization/i18n.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/vault/database_service.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/layout/balanced_rows_layout.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QStringList storedRoleRoutes(const DatabaseService &vault) {
    try {
        return vault.getUserInformation().value(QStringLiteral("roleRoutes")).toStringList();
    } catch (...) {
        // An unreadable vault shows no tabs; the page itself still shows.
        return {};
    }
}
} // namespace

SettingsPage::SettingsPage(const AppContext &context, QWidget *content, const QString &current,
                           QWidget *parent)
    : QWidget(parent)
    , _content(content) {
    // Read before the header exists: its user menu may sign out (and empty the
    // vault) at once when no token pair is stored.
    const QStringList granted = storedRoleRoutes(context.vault);
    _header = new PageHeader(context, QStringLiteral(":/assets/icons/navigation/settings.svg"),
                             QStringLiteral("Settings"), this);
    // Every tab in view: as many rows as they need (two on a wide window, three
    // at most), or on a phone-wide window a list of them.
    _tabBar = new QWidget(this);
    _tabBar->setObjectName(QStringLiteral("settingsTabBar"));
    _rows = new BalancedRowsLayout(_tabBar);
    _tabList = new QComboBox(this);
    _tabList->setObjectName(QStringLiteral("settingsTabList"));
    _tabList->setAccessibleName(i18n("Settings"));
    _tabList->setPlaceholderText(i18n("Settings"));
    _tabList->hide();

    // The declared tabs in their order; a tab is offered only when its page
    // exists and is granted.
    QString currentLabel;
    for (const FeaturePage &tab : context.pages.pages(PageArea::settings)) {
        if (tab.path == current)
            currentLabel = i18n(tab.label);
        if (!granted.contains(tab.path) || !context.hasPage || !context.hasPage(tab.path))
            continue;
        _tabs.append(tabButton(tab.label, tab.path, tab.path == current));
        _rows->addWidget(_tabs.last());
        _tabList->addItem(_tabs.last()->text(), tab.path);
        if (tab.path == current)
            _tabList->setCurrentIndex(_tabList->count() - 1);
    }
    if (_tabList->currentData().toString().isEmpty())
        _tabList->setCurrentIndex(-1);
    connect(_tabList, &QComboBox::activated, this, [this](int index) {
        const QString route = _tabList->itemData(index).toString();
        if (!route.isEmpty())
            Router::go(this, route);
    });

    CustomDataTable::nameUnnamed(_content, currentLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_header);
    layout->addWidget(_tabBar);
    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(12, 8, 12, 8);
    listRow->addWidget(_tabList);
    layout->addLayout(listRow);
    if (_content)
        layout->addWidget(_content, 1);
}

void SettingsPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Three rows at most (two on a wide window); a phone-wide window lists the tabs.
    const bool inRows =
        _tabs.isEmpty() || _rows->rowsAt(width()) <= (ScreenUtilities::isMobile(this) ? 2 : 3);
    _tabBar->setVisible(inRows && !_tabs.isEmpty());
    _tabList->setVisible(!inRows);
}

QToolButton *SettingsPage::tabButton(const QString &label, const QString &route, bool current) {
    auto *tab = new QToolButton(this);
    tab->setText(i18n(label));
    tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tab->setMinimumHeight(40);
    tab->setCursor(Qt::PointingHandCursor);
    tab->setProperty("selected", current);
    tab->setStyleSheet(
        current ? QStringLiteral("QToolButton { background: %1; color: %2; border: none;"
                                 " padding: 0 15px; font-weight: %3; }")
                      .arg(AppTheme::css(AppTheme::primary), AppTheme::css(AppTheme::onPrimary))
                      .arg(AppTheme::onPrimaryWeight)
                : QStringLiteral("QToolButton { background: transparent; border: none;"
                                 " padding: 0 15px; }"));
    connect(tab, &QToolButton::clicked, this, [this, route] { Router::go(this, route); });
    return tab;
}
