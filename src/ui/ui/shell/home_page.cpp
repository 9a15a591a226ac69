#include "ui/shell/home_page.h"

#include "domain/shared/app_context.h"
#include "platform/localization/i18n.h"
#include "records/shared/permissions/feature_pages.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"
#include "ui/shared/feedback/ui_listener_widgets.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/keys/shortcut_sheet.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shell/navigation_rail.h"

#include <QHBoxLayout>

namespace {
// The translated name of the rail entry `entry`; empty for none.
QString entryLabel(const FeaturePages &pages, const QString &entry) {
    if (entry == RoutePaths::settings)
        return i18n("Settings");
    const FeaturePage *page = pages.find(entry);
    return page ? i18n(page->label) : QString();
}

QVariantMap storedUserInformation(const DatabaseService &vault) {
    try {
        return vault.getUserInformation();
    } catch (...) {
        // An unreadable vault leaves the rail empty; the page itself still shows.
        return {};
    }
}
} // namespace

HomePage::HomePage(const AppContext &context, QWidget *content, QString current, QWidget *parent)
    : QWidget(parent)
    , _userInformation(storedUserInformation(context.vault))
    , _grantedRoutes(_userInformation.value(QStringLiteral("roleRoutes")).toStringList())
    , _current(std::move(current))
    , _content(content) {
    // Only pages that exist are offered: a granted page the program does not
    // have yet would be a dead end.
    const auto offered = [&context, this](const FeaturePage &page) {
        return _grantedRoutes.contains(page.path) && context.hasPage && context.hasPage(page.path);
    };
    QList<FeaturePage> permitted;
    for (const FeaturePage &page : context.pages.pages(PageArea::home)) {
        if (offered(page)) {
            permitted.append(page);
            _permittedHomeRoutes.append(page.path);
        }
    }
    QString settingsTarget;
    for (const FeaturePage &page : context.pages.pages(PageArea::settings)) {
        if (offered(page)) {
            settingsTarget = page.path;
            break;
        }
    }
    setAutoFillBackground(true);
    _rail = new NavigationRail(permitted, settingsTarget, _current, this);
    CustomDataTable::nameUnnamed(_content, entryLabel(context.pages, _current));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 15, 5, 15);
    layout->setSpacing(5);
    layout->addWidget(_rail);
    layout->addWidget(_content, 1);
    UIListenerWidgets::listen(this, context.ui);
    // The sheet of shortcuts from every page ("?" only outside a text field,
    // which keeps its typed characters).
    keys::PageShortcuts::bind(this, keys::ShortcutId::Sheet,
                              [this] { keys::ShortcutSheet::open(this); });
}
