#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The demo server (kelo-demo-server, named by the environment variable
// KELO_DEMO_SERVER) in a process of its own, for tests against the sample shop
// (--demo) or, when asked, a new shop. It takes a free port and says its
// address on its first line; it writes no access log unless the arguments
// ask; it is stopped when the object goes.
class DemoServerProcess {
public:
    enum class Shop { Sample, New };

    explicit DemoServerProcess(QStringList arguments = {}, Shop shop = Shop::Sample);
    ~DemoServerProcess();
    DemoServerProcess(const DemoServerProcess &) = delete;
    DemoServerProcess &operator=(const DemoServerProcess &) = delete;

    // Starts it and waits for its address; false when it does not come.
    bool start();
    // Stops it at once, as a crash or a power cut would (SIGKILL), and waits until it is gone.
    void kill();
    // What it wrote to its standard error so far (a failed start says why there).
    QString errors();
    // Sets a variable of its environment for the next start.
    void setEnvironment(const QString &name, const QString &value);
    // "http://127.0.0.1:<port>".
    QString url() const { return _url; }
    // The address of an operation: "/api/v1" and `path` after url().
    QString api(const QString &path) const;

private:
    QStringList _arguments;
    Shop _shop;
    QProcess _process;
    QString _url;
};
