#pragma once

#include <QString>

#include <memory>

class QSettings;

// The preferences store: the user's language and theme choices, nothing else.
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

private:
    std::unique_ptr<QSettings> _settings;
};
