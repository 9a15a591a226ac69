/*
 * Chooses the theme at start-up, switches it on request and tells listeners. Themes are found by
 * id and kept as an index into one list; the constructor emits no signal, so a listener reads
 * current() for the first theme.
 */
#include "ui/shared/themes/theme_controller.h"

#include "platform/preferences/preferences.h"
#include "ui/shared/themes/dark_theme.h"
#include "ui/shared/themes/light_theme.h"

#include <QGuiApplication>
#include <QSettings>
#include <QWidget>

ThemeController::ThemeController(Preferences *preferences, bool systemIsDark, QObject *parent)
    : QObject(parent)
    , _preferences(preferences)
    , _themes{LightTheme().theme, DarkTheme().theme} {
    // With no preferences, or a saved id that matches no theme, this is -1 and the system's
    // brightness decides.
    const int saved = preferences ? indexOf(preferences->theme()) : -1;
    _current = saved >= 0 ? saved : indexOf(systemIsDark ? DarkTheme::id : LightTheme::id);
}

void ThemeController::setTheme(const QString &id) {
    const int index = indexOf(id);
    if (index < 0)
        return;
    // Saved before the comparison below, so that picking the theme already shown still records it
    // as the user's choice.
    if (_preferences)
        _preferences->setTheme(id);
    if (index == _current)
        return;
    _current = index;
    Q_EMIT themeChanged(current());
}

int ThemeController::indexOf(const QString &id) const {
    for (int i = 0; i < _themes.size(); ++i) {
        if (_themes.at(i).id == id)
            return i;
    }
    return -1;
}

bool ThemeController::systemPrefersDark() {
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                       "Themes\\Personalize"),
        QSettings::NativeFormat);
    // Without this check a missing value would convert to 0 and be taken for dark mode.
    if (personalize.contains(QStringLiteral("AppsUseLightTheme")))
        return personalize.value(QStringLiteral("AppsUseLightTheme")).toInt() == 0;
#endif
    return isDarkPalette(QGuiApplication::palette());
}

bool ThemeController::isDarkPalette(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

ThemeController *ThemeController::of(const QWidget *widget) {
    const QWidget *window = widget ? widget->window() : nullptr;
    return window ? window->findChild<ThemeController *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}
