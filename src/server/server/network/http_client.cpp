#include "server/network/http_client.h"

#include "platform/connection/connection_monitor.h"
#include "server/network/network_access.h"
#include "server/network/server_settings.h"
#include "server/network/single_send_body.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <QCoroNetworkReply>

// One line per exchange: method, path, status and duration. Never the query (it
// may carry a token), the headers or a body. Off unless the logging rules turn
// it on ("kelo.server.info=true").
Q_LOGGING_CATEGORY(lcServer, "kelo.server", QtWarningMsg)

namespace {
struct LaterDelete {
    void operator()(QObject *object) const { object->deleteLater(); }
};

QByteArray methodOf(HttpVerb verb) {
    return verb == HttpVerb::Get ? QByteArrayLiteral("GET") : QByteArrayLiteral("POST");
}

// A write takes a connection of its own that ends with it (on a manager of its
// own, NetworkAccess::ownManager): a connection left open by an earlier call may
// be closing at the server right now, and a write lost that way fails, since it
// is never sent again by itself. The server is asked to close it after answering.
QNetworkReply *startWrite(QNetworkAccessManager &network, QNetworkRequest request,
                          const std::optional<QByteArray> &data) {
    request.setRawHeader("Connection", "close");
    auto *body = new SingleSendBody(data.value_or(QByteArray()));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    QNetworkReply *reply = network.post(request, body);
    body->setParent(reply);
    return reply;
}

QPointer<ConnectionMonitor> &reported() {
    static QPointer<ConnectionMonitor> monitor;
    return monitor;
}

void tellAnswered() {
    if (ConnectionMonitor *monitor = reported())
        monitor->answered();
}

// The network layer's error as its name: its text may repeat the whole address.
const char *errorName(QNetworkReply::NetworkError error) {
    return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
}

// Whatever arrived is only a part of the answer: the network layer says the
// transfer broke (the connection ended before the announced length or the last
// chunk, or the framing was broken; its other errors, 400's
// ProtocolInvalidOperationError among them, only name the status), or the
// body is shorter than the length the server announced. The second is checked
// as well: when the close is seen before the last bytes are read, Qt 6.4 ends
// the reply as if the server had announced no length. A body the network
// layer decoded (gzip) is not measured against the encoded length.
bool cutShort(const QNetworkReply &reply, qint64 received) {
    const QNetworkReply::NetworkError error = reply.error();
    if ((error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError) ||
        error == QNetworkReply::ProtocolFailure)
        return true;
    const QByteArray encoding = reply.rawHeader("Content-Encoding");
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
        return false;
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && received < announced.toLongLong();
}
} // namespace

HttpClient::HttpClient()
    : _network(NetworkAccess::manager()) {
}

HttpClient::~HttpClient() = default;

void HttpClient::reportTo(ConnectionMonitor *monitor) {
    reported() = monitor;
}

void HttpClient::addHook(std::unique_ptr<ErrorHook> hook) {
    _hooks.push_back(std::move(hook));
}

QCoro::Task<HttpOutcome> HttpClient::send(HttpRequest request) {
    HttpOutcome outcome = co_await exchange(request);
    for (const std::unique_ptr<ErrorHook> &hook : _hooks) {
        if (outcome.succeeded())
            break;
        try {
            outcome = co_await hook->onError(request, outcome.failure());
        } catch (...) {
            // The hook could not settle the call: its failure goes on unchanged.
        }
    }
    co_return outcome;
}

QCoro::Task<HttpOutcome> HttpClient::exchange(const HttpRequest &request) {
    const QUrl url(request.url);
    QNetworkRequest networkRequest{url};
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    QElapsedTimer clock;
    clock.start();
    // Declared before the reply, so that it goes after it.
    std::unique_ptr<QNetworkAccessManager, LaterDelete> ownManager;
    std::unique_ptr<QNetworkReply, LaterDelete> reply;
    if (request.verb == HttpVerb::Get) {
        reply.reset(_network->get(networkRequest));
    } else {
        ownManager.reset(NetworkAccess::ownManager());
        reply.reset(startWrite(*ownManager, std::move(networkRequest), request.body));
    }

    // The whole exchange, not only a pause in it: a server that trickles a byte
    // at a time is as stuck as one that says nothing.
    const std::chrono::milliseconds timeout =
        request.timeout.value_or(ServerSettings().transferTimeout());
    // The timer belongs to the reply, not to this frame: breaking the reply off
    // finishes this exchange at once, maybe before the timer's signal returns.
    bool timedOut = false;
    auto *deadline = new QTimer(reply.get());
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply.get(), [&timedOut, network = reply.get()] {
        timedOut = true;
        network->abort();
    });
    deadline->start(timeout);
    // The answer is taken as it arrives and counted: one past the limit is broken
    // off there, before it fills the memory. The network layer reads no further
    // ahead of this than its read buffer, so a program too busy to take the data
    // holds no more than that either; an answer that announces a larger length
    // is broken off before it is read.
    reply->setReadBufferSize(readAhead);
    QByteArray body;
    bool tooLarge = false;
    const auto take = [&body, &tooLarge, network = reply.get()] {
        body += network->readAll();
        if (body.size() > answerLimit) {
            tooLarge = true;
            network->abort();
        }
    };
    const QMetaObject::Connection reading =
        QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    const QMetaObject::Connection sizeCheck =
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                         [&tooLarge, network = reply.get()](qint64, qint64 total) {
                             if (total > answerLimit) {
                                 tooLarge = true;
                                 network->abort();
                             }
                         });
    co_await reply.get();
    deadline->stop();
    QObject::disconnect(reading);
    QObject::disconnect(sizeCheck);
    if (!tooLarge)
        take();

    const QByteArray method = methodOf(request.verb);
    if (tooLarge) {
        tellAnswered();
        qCInfo(lcServer).noquote().nospace()
            << method << ' ' << url.path() << " answer refused (larger than " << answerLimit
            << " bytes) " << clock.elapsed() << " ms";
        co_return HttpOutcome::failed(HttpFailure{
            std::nullopt,
            QStringLiteral("The server's answer is larger than %1 MB").arg(answerLimit >> 20),
            true});
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut || !status.isValid()) {
        qCInfo(lcServer).noquote().nospace() << method << ' ' << url.path() << " no answer ("
                                             << (timedOut ? "timed out" : errorName(reply->error()))
                                             << ") " << clock.elapsed() << " ms";
        // Broken off here (the end of the run): no news of the server.
        ConnectionMonitor *monitor = reported();
        if (monitor && (timedOut || reply->error() != QNetworkReply::OperationCanceledError))
            monitor->noAnswer();
        const QString reason = timedOut ? QStringLiteral("The server did not answer within %1 s")
                                              .arg(double(timeout.count()) / 1000.0)
                                        : reply->errorString();
        co_return HttpOutcome::failed(HttpFailure{std::nullopt, reason});
    }

    tellAnswered();
    if (cutShort(*reply, body.size())) {
        qCInfo(lcServer).noquote().nospace()
            << method << ' ' << url.path() << ' ' << status.toInt() << " answer cut short ("
            << errorName(reply->error()) << ") " << clock.elapsed() << " ms";
        co_return HttpOutcome::failed(
            HttpFailure{std::nullopt, QStringLiteral("The server's answer was cut short"), true});
    }
    HttpResponse response{status.toInt(), std::move(body), reply->rawHeader("Content-Type")};
    qCInfo(lcServer).noquote().nospace()
        << method << ' ' << url.path() << ' ' << response.status << ' ' << clock.elapsed() << " ms";
    if (response.status >= 200 && response.status <= 299)
        co_return HttpOutcome::completed(std::move(response));
    co_return HttpOutcome::failed(HttpFailure{std::move(response), reply->errorString()});
}
