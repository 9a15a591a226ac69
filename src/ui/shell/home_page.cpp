#include "ui/shell/home_page.h"

#include "domain/shared/app_context.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/shared/feedback/ui_listener_widgets.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/keys/shortcut_sheet.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shell/navigation_rail.h"

#include <QHBoxLayout>

namespace {
QVariantMap storedUserInformation(const DatabaseService &vault) {
    try {
        return vault.getUserInformation();
    } catch (...) {
        // An unreadable vault leaves the rail empty; the page itself still shows.
        return {};
    }
}
} // namespace

HomePage::HomePage(const AppContext &context, QWidget *content, NavigationItems current,
                   QWidget *parent)
    : QWidget(parent)
    , _userInformation(storedUserInformation(context.vault))
    , _grantedRoutes(_userInformation.value(QStringLiteral("roleRoutes")).toStringList())
    , _current(current)
    , _content(content) {
    // Only pages that exist are offered: a granted page the program does not
    // have yet would be a dead end.
    QString settingsTarget;
    for (const QString &route : _grantedRoutes) {
        if (!context.hasPage || !context.hasPage(route))
            continue;
        if (RoutePermission::homeRoutes().contains(route))
            _permittedHomeRoutes.append(route);
        if (settingsTarget.isEmpty() && RoutePermission::settingsRoutes().contains(route))
            settingsTarget = route;
    }
    setAutoFillBackground(true);
    _rail = new NavigationRail(_permittedHomeRoutes, settingsTarget, current, this);
    CustomDataTable::nameUnnamed(_content, NavigationRail::labelOf(current));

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
