/*
 * Keeps the till settings as separate preference values under "till/" keys, or as one in-memory
 * copy when no preferences were given. Reading converts each value by itself, so one unreadable
 * number falls back alone, while writing hands over all values in one call. Both directions must
 * use the same key names.
 */
#include "server/till/till_settings_store.h"

#include "platform/preferences/preferences.h"

namespace {
// These words are stored: if "serial" changed, a till saved with the old word would be read as a
// network one.
const QString network = QStringLiteral("network");
const QString serial = QStringLiteral("serial");

QString key(const char *name) {
    return QStringLiteral("till/") + QLatin1String(name);
}

int number(const Preferences &preferences, const char *name, int fallback) {
    // A failed toInt() returns 0, which could also be a saved value, so ok decides: "abc" gives
    // the fallback, "0" gives 0. No range is checked here.
    bool ok = false;
    const int value = preferences.value(key(name)).toInt(&ok);
    return ok ? value : fallback;
}

bool flag(const Preferences &preferences, const char *name) {
    return preferences.value(key(name)).toBool();
}
} // namespace

TillSettings TillSettingsStore::read() const {
    if (!_preferences)
        return _inMemory;
    const Preferences &preferences = *_preferences;
    const TillSettings defaults;
    TillSettings read;
    read.drawerEnabled = flag(preferences, "drawer");
    // Any text other than "serial", including an empty one, selects the network device.
    read.device = preferences.value(key("device")).toString() == serial ? DrawerDevice::Serial
                                                                        : DrawerDevice::Network;
    read.host = preferences.value(key("host")).toString();
    read.port = number(preferences, "port", defaults.port);
    read.serialPort = preferences.value(key("serialPort")).toString();
    read.baudRate = number(preferences, "baudRate", defaults.baudRate);
    read.pin = number(preferences, "pin", defaults.pin);
    read.onMs = number(preferences, "onMs", defaults.onMs);
    read.offMs = number(preferences, "offMs", defaults.offMs);
    read.customerDisplay = flag(preferences, "customerDisplay");
    return read;
}

void TillSettingsStore::write(const TillSettings &settings) {
    if (!_preferences) {
        _inMemory = settings;
        return;
    }
    _preferences->setValues({
        {key("drawer"), settings.drawerEnabled},
        {key("device"), settings.device == DrawerDevice::Serial ? serial : network},
        {key("host"), settings.host},
        {key("port"), settings.port},
        {key("serialPort"), settings.serialPort},
        {key("baudRate"), settings.baudRate},
        {key("pin"), settings.pin},
        {key("onMs"), settings.onMs},
        {key("offMs"), settings.offMs},
        {key("customerDisplay"), settings.customerDisplay},
    });
}
