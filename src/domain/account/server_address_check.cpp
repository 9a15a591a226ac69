/*
 * Checks a server address in two stages: the text must have the form of a domain name, an IPv4
 * address or localhost, and then a GET to it must be answered within the limit. An empty result
 * accepts the address; a text is the message that explains the refusal.
 */
#include "domain/account/server_address_check.h"

#include "platform/localization/localization.h"
#include "server/network/network_access.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace ServerAddressCheck {

QCoro::Task<FormValidator::Result> urlValidator(QString text, std::chrono::milliseconds limit) {
    // Anchored: a plain `$` would also match before a trailing line feed.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(^(https?://)?(([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,})(:\d+)?(/.*)?$)"
                       R"(|^(https?://)?(\d{1,3}\.){3}\d{1,3}(:\d+)?(/.*)?$)"
                       R"(|^(https?://)?localhost(:\d+)?(/.*)?$)")));
    if (text.isEmpty())
        co_return QStringLiteral("URL cannot be empty");
    if (!address.match(text).hasMatch())
        co_return i18n("Invalid URL format");

    // A plain exchange, apart from the server pipeline: no token, no retry.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        NetworkAccess::manager()->get(
            QNetworkRequest(QUrl(FormValidator::addressWithScheme(text)))),
        [](QNetworkReply *done) { done->deleteLater(); });
    const bool finished = co_await qCoro(reply.get()).waitForFinished(limit);
    if (!finished) {
        // The manager is shared and outlives this call, so the request is stopped here explicitly.
        reply->abort();
        co_return i18n("Invalid URL");
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 401 or 404 still proves that a server answers, so it passes, while 500 and above do not.
    // Without an HTTP answer the status is 0 and is refused too.
    if (status >= 200 && status <= 499)
        co_return std::nullopt;
    co_return i18n("Invalid URL");
}

} // namespace ServerAddressCheck
