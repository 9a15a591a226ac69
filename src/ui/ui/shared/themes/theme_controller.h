#pragma once

#include "ui/shared/themes/app_theme.h"

#include <QList>
#include <QObject>

class Preferences;
class QWidget;

// The theme host: the two themes, the active one, and the user's saved choice.
// Until the user has chosen, the system's brightness at start-up decides.
class ThemeController : public QObject {
    Q_OBJECT
public:
    ThemeController(Preferences *preferences, bool systemIsDark, QObject *parent = nullptr);

    const QList<AppTheme> &themes() const { return _themes; } // light, then dark
    const AppTheme &current() const { return _themes.at(_current); }

    // Activates and saves a theme; unknown identifiers are ignored.
    void setTheme(const QString &id);

    // The controller of the window that shows `widget` (a child of that
    // window); null when the window has none.
    static ThemeController *of(const QWidget *widget);

    // Whether the platform is in dark mode. Qt 6.4 has no colour-scheme API: on
    // Windows read the personalisation setting, elsewhere judge the palette.
    static bool systemPrefersDark();
    static bool isDarkPalette(const QPalette &palette);

Q_SIGNALS:
    void themeChanged(const AppTheme &theme);

private:
    int indexOf(const QString &id) const;

    Preferences *_preferences;
    QList<AppTheme> _themes;
    int _current = 0;
};
