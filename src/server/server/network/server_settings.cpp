/*
 * Reads each overridable value from the QSettings store at the moment it is asked for, and falls
 * back to a built-in one when the stored value is unusable. Texts go through valueOr and time-outs
 * through durationOr, so a getter only pairs a key with its fallback.
 */
#include "server/network/server_settings.h"

#include <QSettings>

namespace {
// QSettings takes the part before the slash as the group, so these keys lie under [server] in a
// settings file.
const QString addressKey = QStringLiteral("server/defaultAddress");
const QString placeholderKey = QStringLiteral("server/logoutPlaceholderToken");
const QString timeoutKey = QStringLiteral("server/transferTimeout");
const QString importTimeoutKey = QStringLiteral("server/importTimeout");
const QString refreshTimeoutKey = QStringLiteral("server/refreshTimeout");

// A key that is present but blank counts as not set and gives the fallback.
QString valueOr(const QSettings &settings, const QString &key, const QString &fallback) {
    const QString value = settings.value(key).toString();
    return value.isEmpty() ? fallback : value;
}

// A value that is not a positive number keeps the built-in one.
std::chrono::milliseconds durationOr(const QSettings &settings, const QString &key,
                                     std::chrono::milliseconds fallback) {
    bool isNumber = false;
    // A missing key or a text such as "30s" leaves isNumber false; "0" and "-5" parse but fail the
    // range test, while "45000" gives 45 seconds.
    const qint64 milliseconds = settings.value(key).toLongLong(&isNumber);
    if (!isNumber || milliseconds <= 0)
        return fallback;
    return std::chrono::milliseconds(milliseconds);
}
} // namespace

// The two names decide where QSettings looks, so changing either would leave existing overrides
// unread.
ServerSettings::ServerSettings()
    : _settings(std::make_unique<QSettings>(QStringLiteral("Kelo"), QStringLiteral("KELO POS"))) {
}

ServerSettings::ServerSettings(std::unique_ptr<QSettings> settings)
    : _settings(std::move(settings)) {
}

// Defined here because unique_ptr needs the complete QSettings to delete it, and the header only
// forward-declares that type.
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
    return durationOr(*_settings, timeoutKey, builtInTransferTimeout);
}

std::chrono::milliseconds ServerSettings::importTimeout() const {
    return durationOr(*_settings, importTimeoutKey, builtInImportTimeout);
}

std::chrono::milliseconds ServerSettings::refreshTimeout() const {
    return durationOr(*_settings, refreshTimeoutKey, builtInRefreshTimeout);
}
