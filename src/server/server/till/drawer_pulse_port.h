#pragma once

#include "records/till/till_settings.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

// Sends the drawer pulse to the device the settings name: a network printer's
// raw port (TCP) or a serial port. The printer's spooler is not used: it takes
// documents, not raw bytes, in a way that works alike on every system, while a
// receipt printer's raw port or serial line takes the pulse as it is.
class DrawerPulsePort {
public:
    // How long a device has to take the pulse (connecting and writing).
    static constexpr std::chrono::milliseconds timeLimit{4000};

    // Sends `bytes` without blocking; why it failed (translated), or nothing
    // once the device took every byte.
    static QCoro::Task<std::optional<QString>> send(TillSettings settings, QByteArray bytes);

    // The serial ports this computer has, by name.
    static QStringList serialPorts();

private:
    static QCoro::Task<std::optional<QString>> sendOverNetwork(TillSettings settings,
                                                               QByteArray bytes);
    static QCoro::Task<std::optional<QString>> sendOverSerial(TillSettings settings,
                                                              QByteArray bytes);
};
