#pragma once

#include <QObject>

// A signal of the test's own for a coroutine to wait on. Awaiting a private
// signal such as QTimer's timeout binds a null reference inside QCoro's await
// helper, which the undefined behaviour sanitizer reports.
class Gate : public QObject {
    Q_OBJECT
public:
    // Opens the gate on the next turn of the event loop.
    void openSoon() { QMetaObject::invokeMethod(this, &Gate::opened, Qt::QueuedConnection); }
Q_SIGNALS:
    void opened();
};
