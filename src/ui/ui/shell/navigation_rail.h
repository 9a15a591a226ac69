#pragma once

#include "records/shared/permissions/feature_page.h"

#include <QFrame>
#include <QList>
#include <QStringList>

#include <functional>

class QToolButton;

// The rail down the left edge of the home frame: the logo, one round button per
// permitted home page (in the order given, with its label and picture), and the
// settings button at its foot, which goes to `settingsTarget` and is not
// offered when that is empty. The entry `current` (a home page's path, or
// "/settings" for the settings button) is selected; pressing an entry goes to
// its page.
class NavigationRail : public QFrame {
    Q_OBJECT
public:
    NavigationRail(const QList<FeaturePage> &permittedHomePages, const QString &settingsTarget,
                   const QString &current, QWidget *parent = nullptr);

    // The entry buttons shown, top to bottom.
    const QList<QToolButton *> &entryButtons() const { return _entries; }
    QToolButton *settingsButton() const { return _settings; }
    QString settingsTarget() const { return _settingsTarget; }

private:
    QToolButton *entryButton(const QString &label, const QString &icon, bool selected,
                             std::function<QString()> target);

    QList<QToolButton *> _entries;
    QToolButton *_settings = nullptr;
    QString _settingsTarget;
};
