#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QSettings;

// The preferences store of this computer: the user's language and theme
// choices, and the till's hardware settings (TillSettingsStore), each under a
// key of its own.
class Preferences {
public:
    // The platform's default location for this program.
    Preferences();
    // A store over the given settings, e.g. a file in a test's temporary folder.
    explicit Preferences(std::unique_ptr<QSettings> settings);
    ~Preferences();

    QString language() const; // empty until a language was chosen
    void setLanguage(const QString &code);

    QString theme() const; // "light_theme", "dark_theme" or empty
    void setTheme(const QString &themeId);

    // Another setting's value; invalid when it was never set.
    QVariant value(const QString &key) const;
    // Sets several at once and writes them out.
    void setValues(const QVariantMap &values);

private:
    std::unique_ptr<QSettings> _settings;
};
