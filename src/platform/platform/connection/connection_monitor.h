#pragma once

#include <QDateTime>
#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <functional>

class QTimer;

// Whether the server can be reached, as every exchange with it tells: an answer
// of any status means it is there; an exchange that ended without one (refused,
// broken off, timed out) means it may not be. The HTTP client reports each
// outcome (answered, noAnswer).
//
// After a first exchange without an answer the monitor is `reconnecting`: it
// asks the server again with the probe it was handed (a cheap request) after
// 2 s, then 4, 8, 16 and every 30 s, and says when the next try is. After
// `unreachableAfter` tries in a row without an answer it is `unreachable` (and
// goes on trying). The first answer of any exchange makes it `connected` again
// and sends restored() once. Other failures while it is trying change nothing:
// a burst of failing requests is one outage.
//
// The waits are deliberate ones of the clock (Clock::scaled) and the times come
// from Clock::now(), so tests move both.
class ConnectionMonitor : public QObject {
    Q_OBJECT
public:
    enum class Status { connected, reconnecting, unreachable };
    Q_ENUM(Status)

    // True when the server answered the probe, whatever the status.
    using Probe = std::function<QCoro::Task<bool>()>;

    static constexpr int unreachableAfter = 3;
    static constexpr std::chrono::milliseconds firstDelay{2000};
    static constexpr std::chrono::milliseconds longestDelay{30000};

    explicit ConnectionMonitor(QObject *parent = nullptr);
    ~ConnectionMonitor() override;

    void setProbe(Probe probe);

    Status status() const { return _status; }
    bool isConnected() const { return _status == Status::connected; }
    // When the next try is due; invalid while connected.
    QDateTime nextTry() const { return _nextTry; }
    // Exchanges without an answer in a row: the first failure and each failed try.
    int failures() const { return _failures; }

    // The designed wait before the try that follows `failures` failures in a row.
    static std::chrono::milliseconds delayAfter(int failures);

    void answered();
    void noAnswer();
    // Tries at once instead of at the time planned (nothing while connected or
    // while a try is under way).
    void tryNow();

Q_SIGNALS:
    void statusChanged(ConnectionMonitor::Status status);
    // The server answered again after an outage.
    void restored();

private:
    void failed();
    void plan();
    QCoro::Task<> probe();
    void setStatus(Status status);

    Probe _probe;
    Status _status = Status::connected;
    int _failures = 0;
    QDateTime _nextTry;
    QTimer *_timer;
    bool _probing = false;
};
