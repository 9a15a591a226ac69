#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The demo server (kelo-demo-server, named by the environment variable
// KELO_DEMO_SERVER) in a process of its own, for tests against the sample shop
// (--demo) or, when asked, a new shop. It takes a free port and says its
// address on its first line; it writes no access log unless the arguments
// ask; it is stopped when the object goes, or (on Linux) when the test's process
// ends without that, killed. `launcher`, when given, is the
// command (with its arguments) the server runs under, such as prlimit with a
// lower limit.
class DemoServerProcess {
public:
    enum class Shop { Sample, New };

    explicit DemoServerProcess(QStringList arguments = {}, Shop shop = Shop::Sample,
                               QStringList launcher = {});
    ~DemoServerProcess();
    DemoServerProcess(const DemoServerProcess &) = delete;
    DemoServerProcess &operator=(const DemoServerProcess &) = delete;

    // Starts it and waits for its address; false when it does not come.
    bool start();
    // The same in two steps, to start several servers at once.
    bool launch();
    bool awaitAddress();
    // Stops it at once, as a crash or a power cut would (SIGKILL), and waits until it is gone.
    void kill();
    // Freezes it where it is (SIGSTOP), as a machine that stops answering
    // would, until it is killed or let go on (SIGCONT). Linux only.
    void freeze();
    void thaw();
    // Kills it and starts it again on the same port, with the same arguments
    // (its data with it, when it keeps them in a file).
    bool restart();
    // Asks it to stop (SIGTERM), as a service manager would, and waits until it
    // is gone; whether it ended cleanly (exit code 0).
    bool stop();
    // What it wrote to its standard error so far (a failed start says why there).
    QString errors();
    // Sets a variable of its environment for the next start.
    void setEnvironment(const QString &name, const QString &value);
    // The sample shop's password hashes cost a few rounds, so that a test's
    // sign-ins cost little; from the next start, they cost what a shop's do.
    void hashAtTheShopsCost() { _cheapHashes = false; }
    // From the next start, its standard error is the open descriptor
    // `descriptor` (a pipe, a terminal, a socket) rather than the test's
    // channel. Linux only.
    void setStandardError(int descriptor) { _standardError = descriptor; }
    // "http://127.0.0.1:<port>".
    QString url() const { return _url; }
    // The address of an operation: "/api/v1" and `path` after url().
    QString api(const QString &path) const;

private:
    QStringList _arguments;
    Shop _shop;
    QStringList _launcher;
    QProcess _process;
    QString _url;
    QString _port = QStringLiteral("0");
    int _standardError = -1;
    bool _cheapHashes = true;
};
