#pragma once

#include <QObject>

class QSocketNotifier;

// The requests to stop the server from outside: SIGTERM and SIGINT (Ctrl+C),
// or on Windows the console's close and Ctrl+C. A signal handler may do almost
// nothing, so it only wakes this object, which then says so on its own thread.
class StopSignals : public QObject {
    Q_OBJECT
public:
    // Only one may exist.
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

Q_SIGNALS:
    void stopRequested();

private:
    QSocketNotifier *_notifier = nullptr;
};
