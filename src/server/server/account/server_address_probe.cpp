/*
 * Judges an address by the HTTP status of a single GET; the coroutine owns the reply until it
 * returns.
 */
#include "server/account/server_address_probe.h"

#include "server/network/network_access.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace ServerAddressProbe {

QCoro::Task<bool> answers(QString address, std::chrono::milliseconds limit) {
    // Every way out releases the reply through deleteLater, which leaves the deletion to the event
    // loop.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        NetworkAccess::manager()->get(QNetworkRequest(QUrl(address))),
        [](QNetworkReply *done) { done->deleteLater(); });
    const bool finished = co_await qCoro(reply.get()).waitForFinished(limit);
    if (!finished) {
        reply->abort();
        co_return false;
    }
    // Without an HTTP answer, as on a refused connection, the attribute is empty and reads as 0,
    // which gives false; a 404 gives true.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    co_return status >= 200 && status <= 499;
}

} // namespace ServerAddressProbe
