#include "demo_server_process.h"

#include <QDeadlineTimer>

DemoServerProcess::DemoServerProcess(QStringList arguments, QStringList launcher)
    : _arguments(std::move(arguments))
    , _launcher(std::move(launcher)) {
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

DemoServerProcess::~DemoServerProcess() {
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    if (!_process.waitForFinished(5000))
        _process.kill();
    _process.waitForFinished(5000);
}

bool DemoServerProcess::start() {
    return launch() && awaitAddress();
}

bool DemoServerProcess::launch() {
    const QString program = qEnvironmentVariable("KELO_DEMO_SERVER");
    if (program.isEmpty()) {
        qWarning("KELO_DEMO_SERVER does not name the demo server");
        return false;
    }
    QStringList command = _launcher;
    command << program << QStringLiteral("--port") << QStringLiteral("0") << _arguments;
    _process.start(command.takeFirst(), command);
    return true;
}

bool DemoServerProcess::awaitAddress() {
    const QDeadlineTimer deadline(20000);
    while (!_process.canReadLine()) {
        if (deadline.hasExpired() || !_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    _url = QString::fromUtf8(_process.readLine()).trimmed();
    return _url.startsWith(QStringLiteral("http://127.0.0.1:"));
}

void DemoServerProcess::kill() {
    _process.kill();
    _process.waitForFinished(5000);
}

bool DemoServerProcess::stop() {
    _process.terminate();
    if (!_process.waitForFinished(20000))
        return false;
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}

QString DemoServerProcess::api(const QString &path) const {
    return _url + QStringLiteral("/api/v1") + path;
}
