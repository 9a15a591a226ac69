#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <utility>

// One request as the fake server received it.
struct FakeRequest {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded path, without the query
    QString query;     // the raw query string, without "?", as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // A header's value (names compare case-insensitively); null when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// What the fake server answers.
struct FakeAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0; // answer later, to let calls overlap

    static FakeAnswer json(int status, const QByteArray &body) { return {status, body}; }
    static FakeAnswer text(int status, const QByteArray &body) {
        return {status, body, "text/plain"};
    }
};
// For table tests' columns.
Q_DECLARE_METATYPE(FakeAnswer)

// A REST server on 127.0.0.1 at a port the system chooses. A test registers the
// answer for a method and a path, runs the code under test, then reads every
// request received. Paths without an answer get 404 with an empty body.
class FakeServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<FakeAnswer(const FakeRequest &)>;

    explicit FakeServer(QObject *parent = nullptr);

    // Starts listening; false when no port could be had.
    bool start();
    quint16 port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    QString url(const QString &path = QString()) const;

    void on(const QByteArray &method, const QString &path, FakeAnswer answer);
    void on(const QByteArray &method, const QString &path, Handler handler);

    const QList<FakeRequest> &requests() const { return _requests; }
    QList<FakeRequest> requestsTo(const QByteArray &method, const QString &path) const;
    void clearRequests() { _requests.clear(); }
    // How many answers have been written, the delayed ones once they have gone.
    int answersSent() const { return _answersSent; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    std::map<std::pair<QByteArray, QString>, Handler> _handlers;
    QList<FakeRequest> _requests;
    quint16 _port = 0;
    int _answersSent = 0;
};
