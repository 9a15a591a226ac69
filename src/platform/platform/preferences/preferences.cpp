/*
 * Reads and writes the user's choices through one owned QSettings. Getters ask it on each call and
 * nothing is cached here; each setter ends with sync(), so a change is written out at once rather
 * than at a later event-loop pass.
 */
#include "platform/preferences/preferences.h"

#include <QSettings>

namespace {
const QString languageKey = QStringLiteral("language");
const QString themeKey = QStringLiteral("theme");
} // namespace

Preferences::Preferences()
    : _settings(std::make_unique<QSettings>(QStringLiteral("Kelo"), QStringLiteral("KELO POS"))) {
}

Preferences::Preferences(std::unique_ptr<QSettings> settings)
    : _settings(std::move(settings)) {
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the full
// type to delete it.
Preferences::~Preferences() = default;

QString Preferences::language() const {
    return _settings->value(languageKey).toString();
}

void Preferences::setLanguage(const QString &code) {
    _settings->setValue(languageKey, code);
    _settings->sync();
}

QString Preferences::theme() const {
    return _settings->value(themeKey).toString();
}

void Preferences::setTheme(const QString &themeId) {
    _settings->setValue(themeKey, themeId);
    _settings->sync();
}

QVariant Preferences::value(const QString &key) const {
    return _settings->value(key);
}

void Preferences::setValues(const QVariantMap &values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        _settings->setValue(it.key(), it.value());
    _settings->sync();
}
