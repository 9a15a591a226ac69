/*
 * Delivers raw bytes to a till drawer's device over TCP or a serial port. Settings that report a
 * problem end the send before a device is opened; otherwise the chosen transport opens its device,
 * writes through one shared helper and closes it. The outcome is returned as a value: nullopt
 * after a complete write, otherwise a translated reason. Each wait has its own time limit, so a
 * whole send can last longer than one limit.
 */
#include "server/till/drawer_pulse_port.h"

#include "platform/localization/i18n.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <QCoroAbstractSocket>
#include <QCoroIODevice>
#include <QCoroSignal>

#ifdef KELO_HAS_SERIAL_PORT
#include <QSerialPort>
#include <QSerialPortInfo>
#endif

#include <memory>

namespace {
Q_LOGGING_CATEGORY(lcDrawer, "kelo.drawer", QtWarningMsg)

// A time-out against a device that hangs, not a deliberate wait: the clock's
// scale (tests run the deliberate waits short) leaves it alone, or a busy
// machine would miss it on a device that answers.
std::chrono::milliseconds limit() {
    return DrawerPulsePort::timeLimit;
}

QString failure(const QString &reason) {
    return i18n("drawer_pulse_failed").arg(reason);
}

// Writes every byte of `bytes` to `device` within the time limit.
QCoro::Task<bool> writeAll(QIODevice &device, QByteArray bytes) {
    // The device could be destroyed while this coroutine is suspended; the QPointer then turns
    // null and the loop ends without using the dangling reference.
    QPointer<QIODevice> guard(&device);
    qint64 written = device.write(bytes);
    if (written != bytes.size())
        co_return false;
    // write() may only have buffered the bytes, so this waits until none are left. Each pass gets
    // a fresh limit: a device taking 10 of 30 bytes every 3 seconds succeeds after 9 seconds,
    // although the limit is 4.
    while (guard && device.bytesToWrite() > 0) {
        auto waiting = qCoro(&device);
        const std::optional<qint64> more = co_await waiting.waitForBytesWritten(limit());
        if (!more || *more <= 0)
            co_return false;
    }
    co_return bool(guard);
}
} // namespace

QCoro::Task<std::optional<QString>> DrawerPulsePort::send(TillSettings settings, QByteArray bytes) {
    if (const std::optional<QString> problem = settings.problem())
        co_return problem;
    if (settings.device == DrawerDevice::Serial) {
        auto sent = co_await sendOverSerial(settings, bytes);
        co_return sent;
    }
    auto sent = co_await sendOverNetwork(settings, bytes);
    co_return sent;
}

QCoro::Task<std::optional<QString>> DrawerPulsePort::sendOverNetwork(TillSettings settings,
                                                                     QByteArray bytes) {
    auto socket = std::make_unique<QTcpSocket>();
    const QString host = settings.host.trimmed();
    auto connection = qCoro(socket.get());
    const bool connected =
        co_await connection.connectToHost(host, quint16(settings.port), QIODevice::ReadWrite,
                                          QAbstractSocket::AnyIPProtocol, limit());
    // UnknownSocketError is also what a socket reports before an error is set, so a time-out that
    // left none gets the no-answer text; a refused connection keeps the socket's own words.
    if (!connected) {
        const QString reason = socket->state() == QAbstractSocket::ConnectedState ||
                                       socket->error() == QAbstractSocket::UnknownSocketError
                                   ? i18n("drawer_no_answer")
                                   : socket->errorString();
        qCWarning(lcDrawer) << "no connection to the drawer's printer:" << reason;
        co_return failure(reason);
    }
    const bool written = co_await writeAll(*socket, bytes);
    if (!written) {
        const QString reason = socket->errorString();
        qCWarning(lcDrawer) << "the drawer's printer took no pulse:" << reason;
        co_return failure(reason);
    }
    socket->disconnectFromHost();
    // The socket may already be disconnected, and then no signal would come to wait for. The
    // result of the wait is ignored, so a slow close does not fail a pulse that was written.
    if (socket->state() != QAbstractSocket::UnconnectedState)
        co_await connection.waitForDisconnected(limit());
    co_return std::nullopt;
}

#ifdef KELO_HAS_SERIAL_PORT
QCoro::Task<std::optional<QString>> DrawerPulsePort::sendOverSerial(TillSettings settings,
                                                                    QByteArray bytes) {
    QSerialPort port(settings.serialPort.trimmed());
    port.setBaudRate(settings.baudRate);
    if (!port.open(QIODevice::WriteOnly)) {
        qCWarning(lcDrawer) << "the drawer's serial port did not open:" << port.errorString();
        co_return failure(port.errorString());
    }
    const bool written = co_await writeAll(port, bytes);
    if (!written) {
        const QString reason =
            port.error() == QSerialPort::NoError ? i18n("drawer_no_answer") : port.errorString();
        co_return failure(reason);
    }
    port.close();
    co_return std::nullopt;
}

QStringList DrawerPulsePort::serialPorts() {
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}
#else
// Without serial support the reason is returned as it is, not wrapped by failure().
QCoro::Task<std::optional<QString>> DrawerPulsePort::sendOverSerial(TillSettings, QByteArray) {
    co_return i18n("drawer_no_serial_support");
}

QStringList DrawerPulsePort::serialPorts() {
    return {};
}
#endif
