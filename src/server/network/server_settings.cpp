/*
 * Reads the server client's settings from a QSettings store and falls back to a built-in value
 * where an entry is missing or unusable. The getters read the store anew at each call, so a
 * changed entry counts from the next call on.
 */
#include "server/network/server_settings.h"

#include <QSettings>

namespace {
const QString addressKey = QStringLiteral("server/defaultAddress");
const QString placeholderKey = QStringLiteral("server/logoutPlaceholderToken");
const QString timeoutKey = QStringLiteral("server/transferTimeout");

// An entry holding the empty text counts as missing, so emptying it brings the fallback back.
QString valueOr(const QSettings &settings, const QString &key, const QString &fallback) {
    const QString value = settings.value(key).toString();
    return value.isEmpty() ? fallback : value;
}
} // namespace

ServerSettings::ServerSettings()
    : _settings(std::make_unique<QSettings>(QStringLiteral("Kelo"), QStringLiteral("KELO POS"))) {
}

// Takes over the store handed in; it must not be null, as the getters dereference it unchecked.
ServerSettings::ServerSettings(std::unique_ptr<QSettings> settings)
    : _settings(std::move(settings)) {
}

ServerSettings::~ServerSettings() = default;

QString ServerSettings::builtInAddress() {
    return QStringLiteral("https://kelo-pos.example.com");
}

QString ServerSettings::builtInPlaceholderToken() {
    return QStringLiteral("zqimjyw-ewhix");
}

QString ServerSettings::defaultAddress() const {
    return valueOr(*_settings, addressKey, builtInAddress());
}

QString ServerSettings::logoutPlaceholderToken() const {
    return valueOr(*_settings, placeholderKey, builtInPlaceholderToken());
}

std::chrono::milliseconds ServerSettings::transferTimeout() const {
    bool isNumber = false;
    const qint64 milliseconds = _settings->value(timeoutKey).toLongLong(&isNumber);
    // A missing entry or one that is no whole number leaves isNumber false: "abc", "0" and "-5"
    // give the built-in time-out, "1500" gives 1500 ms.
    if (!isNumber || milliseconds <= 0)
        return builtInTransferTimeout;
    return std::chrono::milliseconds(milliseconds);
}
