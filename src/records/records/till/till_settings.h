#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where this till's cash drawer is wired: behind a network printer's raw port
// (the printer passes the pulse on to the drawer) or on a serial port.
enum class DrawerDevice { Network, Serial };

// The settings of this computer's till hardware, kept on the computer (not on
// the server): the cash drawer's pulse and the customer display. Everything
// is off until it is turned on.
struct TillSettings {
    bool drawerEnabled = false;
    DrawerDevice device = DrawerDevice::Network;
    QString host{};
    int port = 9100;
    QString serialPort{};
    int baudRate = 9600;
    // The drawer connector's pin: 2 or 5.
    int pin = 2;
    // How long the pulse is on, then off, in milliseconds; the printer counts
    // them in steps of 2 ms, from 2 to 510.
    int onMs = 100;
    int offMs = 500;
    bool customerDisplay = false;

    static constexpr int shortestMs = 2;
    static constexpr int longestMs = 510;
    static inline const QString cashPaymentType = QStringLiteral("Cash");

    // Why the drawer cannot be pulsed with these settings (translated), or
    // nothing when it can: no address, a port out of range, no serial port, a
    // pin or a time the printer does not take.
    std::optional<QString> problem() const;
    // The pulse: ESC p m t1 t2, m the pin (0 for pin 2, 1 for pin 5), t1 and t2
    // the on and off times in 2 ms steps (a time between two steps takes the
    // longer one).
    QByteArray pulse() const;
    // Whether a payment or a refund of `paymentType` hands cash over, so the
    // drawer opens after it.
    static bool handsCash(const QString &paymentType) { return paymentType == cashPaymentType; }

    bool operator==(const TillSettings &) const = default;
};
