#pragma once

#include "http/received_request.h"
#include "http/reply.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

class QTcpSocket;

// One client's connection, beside the HTTP server that parses its requests.
// It reads the head of every request before the HTTP server does and refuses
// a body longer than Limits::maxBodyBytes (413) or a head longer than
// Limits::maxHeaderBytes (431) as soon as the head says so, without reading
// the body. It hands the parsed requests on one at a time, in the order they
// came, and writes each answer before the next request starts, so a client
// that sends several at once reads their answers in order. It closes the
// connection when it stays idle for the time-out, when a request does not
// arrive whole within it, or when an answer is not read within it; while the
// server works on a request it waits.
class Connection : public QObject {
    Q_OBJECT
public:
    // Starts the work on a request; the answer comes back through answer().
    using Dispatch = std::function<void(Connection *connection, const ReceivedRequest &request)>;

    // A child of `socket`, so it goes with it.
    Connection(QTcpSocket *socket, std::chrono::milliseconds timeout, Dispatch dispatch);
    // The connection watching `socket`, or none.
    static Connection *of(QTcpSocket *socket);

    // A request the HTTP server parsed.
    void take(ReceivedRequest request);
    // The answer to the request handed on last.
    void answer(const Reply &reply);

    // Whether nothing is on its way either way: no request in part or in
    // work, no answer unread. Then idleTime() tells for how long.
    bool isIdle() const;
    qint64 idleTime() const { return _lastActivity.elapsed(); }
    // Closes the connection at once.
    void drop();

private:
    // Where the reading of the stream of requests stands.
    struct Reading {
        QByteArray head;      // the head read so far, when between bodies
        qint64 bodyLeft = 0;  // bytes of the current body still to come
        bool chunked = false; // the current body comes in chunks, of unknown length
        qint64 chunkedBytes = 0;
        QByteArray tail; // the last bytes of a chunked body, to see its end
        bool refused = false;

        bool inPart() const { return !head.isEmpty() || bodyLeft > 0 || chunked; }
    };
    struct Waiting {
        ReceivedRequest request;
        bool close = false;
    };

    void follow(const QByteArray &data);
    void refuse(int status, const char *reason, const QByteArray &text);
    void startNext();
    // Sets the timer to what the connection waits for now.
    void rearm();
    void expire();

    QTcpSocket *_socket;
    std::chrono::milliseconds _timeout;
    Dispatch _dispatch;
    Reading _reading;
    std::deque<Waiting> _waiting;
    bool _working = false;
    bool _closing = false;
    QElapsedTimer _lastActivity;
    QElapsedTimer _requestStarted; // valid while a request arrives
    QTimer _timer;
};
