/*
 * Checks whether the drawer settings can be used and builds the bytes that open the drawer. The
 * pulse is built without any checks, so ask for the problem first.
 */
#include "records/till/till_settings.h"

#include "platform/localization/i18n.h"

namespace {
bool takesTime(int ms) {
    return ms >= TillSettings::shortestMs && ms <= TillSettings::longestMs;
}

// Rounds up to whole 2 ms steps: 101 ms gives 51, and the longest, 510 ms, gives 255, which still
// fits one byte.
char steps(int ms) {
    return char((ms + 1) / 2);
}
} // namespace

std::optional<QString> TillSettings::problem() const {
    if (device == DrawerDevice::Network) {
        if (host.trimmed().isEmpty())
            return i18n("drawer_no_address");
        if (port < 1 || port > 65535)
            return i18n("drawer_bad_port");
    } else if (serialPort.trimmed().isEmpty()) {
        return i18n("drawer_no_serial_port");
    }
    if (pin != 2 && pin != 5)
        return i18n("drawer_bad_pin");
    if (!takesTime(onMs) || !takesTime(offMs))
        return i18n("drawer_bad_time").arg(shortestMs).arg(longestMs);
    return std::nullopt;
}

// A pin other than 5 is sent as pin 2.
QByteArray TillSettings::pulse() const {
    QByteArray bytes;
    bytes.append('\x1b');
    bytes.append('p');
    bytes.append(pin == 5 ? '\x01' : '\x00');
    bytes.append(steps(onMs));
    bytes.append(steps(offMs));
    return bytes;
}
