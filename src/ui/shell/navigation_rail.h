#pragma once

#include "ui/shell/navigation_items.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QToolButton;

// The rail down the left edge of the home frame: the logo, one round button per
// permitted home page (in the order given), and the settings button at its foot,
// which goes to `settingsTarget` and is not offered when that is empty. The
// selection follows the route; pressing an entry goes to its page.
class NavigationRail : public QFrame {
    Q_OBJECT
public:
    NavigationRail(const QStringList &permittedHomeRoutes, const QString &settingsTarget,
                   NavigationItems current, QWidget *parent = nullptr);

    // The entry buttons shown, top to bottom.
    const QList<QToolButton *> &entryButtons() const { return _entries; }
    QToolButton *settingsButton() const { return _settings; }
    QString settingsTarget() const { return _settingsTarget; }

    // The location each entry opens.
    static QString locationOf(NavigationItems item);
    // The translated name of each entry; empty for none.
    static QString labelOf(NavigationItems item);

private:
    QToolButton *entryButton(NavigationItems item, NavigationItems current);

    QList<QToolButton *> _entries;
    QToolButton *_settings = nullptr;
    QString _settingsTarget;
};
