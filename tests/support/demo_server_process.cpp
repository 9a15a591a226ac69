/*
 * Launches the server program, learns its address from its first line of output and steers the
 * process with signals. launch() returns without waiting, and awaitAddress() does the waiting. The
 * port, the arguments and the environment outlast a run, so restart() and the setters shape the
 * next launch.
 */
#include "demo_server_process.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QUrl>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

DemoServerProcess::DemoServerProcess(QStringList arguments, Shop shop, QStringList launcher)
    : _arguments(std::move(arguments))
    , _shop(shop)
    , _launcher(std::move(launcher)) {
    // A new shop's start explains itself on the standard error, which its tests read.
    if (shop == Shop::Sample)
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#if defined(Q_OS_LINUX)
    // A test ended without its destructors (killed at its time-out) takes its
    // server along: a server left running would hold the test runner's output.
    _process.setChildProcessModifier([this, parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after the request, so a changed parent
        // id reveals one that was already gone.
        if (::getppid() != parent) // the test ended before the line above
            ::_exit(1);
        // The modifier reads the member at each start, so a descriptor set after construction
        // counts; -1 leaves the channel as QProcess set it up.
        if (_standardError >= 0 && ::dup2(_standardError, STDERR_FILENO) < 0)
            ::_exit(1);
    });
#endif
}

DemoServerProcess::~DemoServerProcess() {
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    // SIGTERM gets five seconds before SIGKILL, and the last wait collects the process before its
    // QProcess is destroyed.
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
    // The first word is the program to run: with the launcher {"prlimit", "--nofile=64"}, prlimit
    // runs and receives its option, the server's path and the server's arguments. Port "0" lets
    // the system choose a free one.
    QStringList command = _launcher;
    command << program << QStringLiteral("--port") << _port;
    if (_shop == Shop::Sample)
        command.append(QStringLiteral("--demo"));
    if (!_arguments.contains(QStringLiteral("--access-log")) &&
        !_arguments.contains(QStringLiteral("--config")))
        command += {QStringLiteral("--access-log"), QStringLiteral("none")};
    command += _arguments;
    // The server takes this only with --demo, which only the sample shop has.
    const QString cost = QStringLiteral("KELO_TEST_PASSWORD_ROUNDS");
    QProcessEnvironment environment = _process.processEnvironment();
    // Inserting into an empty environment would leave the child with that single variable, so the
    // test's own is copied first.
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    // The removal also drops a value inherited from the test or left by an earlier start.
    if (_shop == Shop::Sample && _cheapHashes)
        environment.insert(cost, QStringLiteral("1000"));
    else
        environment.remove(cost);
    _process.setProcessEnvironment(environment);
    _process.start(command.takeFirst(), command);
    // True means only that the start was requested; a program that cannot run shows up in
    // awaitAddress().
    return true;
}

bool DemoServerProcess::awaitAddress() {
    // One deadline spans the loop, so output arriving in pieces does not extend the 20 seconds.
    const QDeadlineTimer deadline(20000);
    while (!_process.canReadLine()) {
        if (deadline.hasExpired() || !_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    _url = QString::fromUtf8(_process.readLine()).trimmed();
    return _url.startsWith(QStringLiteral("http://"));
}

void DemoServerProcess::kill() {
    _process.kill();
    _process.waitForFinished(5000);
}

void DemoServerProcess::freeze() {
#if defined(Q_OS_LINUX)
    ::kill(pid_t(_process.processId()), SIGSTOP);
#endif
}

void DemoServerProcess::thaw() {
#if defined(Q_OS_LINUX)
    ::kill(pid_t(_process.processId()), SIGCONT);
#endif
}

bool DemoServerProcess::restart() {
    kill();
    // An address ending in ":41873" gives "41873", which replaces the "0" of the first start.
    _port = QString::number(QUrl(_url).port());
    return start();
}

bool DemoServerProcess::stop() {
    _process.terminate();
    // On a time-out the server is left running, and the destructor deals with it.
    if (!_process.waitForFinished(20000))
        return false;
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}

QString DemoServerProcess::errors() {
    // Reading empties the buffer, so each call gives only what came since the last.
    return QString::fromUtf8(_process.readAllStandardError());
}

void DemoServerProcess::setEnvironment(const QString &name, const QString &value) {
    QProcessEnvironment environment = _process.processEnvironment();
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    environment.insert(name, value);
    _process.setProcessEnvironment(environment);
}

QString DemoServerProcess::api(const QString &path) const {
    return _url + QStringLiteral("/api/v1") + path;
}
