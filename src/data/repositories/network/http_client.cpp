/*
 * Sends a request and settles its outcome: exchange makes the round trip and sorts the result into
 * success or failure, and send offers a failure to one hook after another until one turns it into
 * a success.
 */
#include "data/repositories/network/http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <QCoroNetworkReply>

namespace {
// Qt wants a reply deleted from the event loop, since it may still be busy with its own signals.
struct LaterDelete {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::addHook(std::unique_ptr<ErrorHook> hook) {
    _hooks.push_back(std::move(hook));
}

// The request is taken by value, so it lives in the coroutine and the references given to exchange
// and the hooks outlast each wait.
QCoro::Task<HttpOutcome> HttpClient::send(HttpRequest request) {
    HttpOutcome outcome = co_await exchange(request);
    for (const std::unique_ptr<ErrorHook> &hook : _hooks) {
        if (outcome.succeeded())
            break;
        try {
            // A hook's new failure replaces the old one, and the next hook sees the new one.
            outcome = co_await hook->onError(request, outcome.failure());
        } catch (...) {
            // The hook could not settle the call: its failure goes on unchanged.
        }
    }
    co_return outcome;
}

QCoro::Task<HttpOutcome> HttpClient::exchange(const HttpRequest &request) {
    QNetworkRequest networkRequest{QUrl(request.url)};
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    std::unique_ptr<QNetworkReply, LaterDelete> reply(
        request.verb == HttpVerb::Get
            ? _network.get(networkRequest)
            : _network.post(networkRequest, request.body.value_or(QByteArray())));
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before toInt, which would turn a missing status into 0.
    if (!status.isValid())
        co_return HttpOutcome::failed(HttpFailure{std::nullopt, reply->errorString()});

    HttpResponse response{status.toInt(), reply->readAll(), reply->rawHeader("Content-Type")};
    if (response.status >= 200 && response.status <= 299)
        co_return HttpOutcome::completed(std::move(response));
    co_return HttpOutcome::failed(HttpFailure{std::move(response), reply->errorString()});
}
