/*
 * Checks a typed server address in two stages: its form first, then whether a server answers
 * there. An empty or malformed text is turned down without any network call. check() runs the same
 * coroutine for callers that cannot await it.
 */
#include "domain/account/server_address_check.h"

#include "platform/localization/i18n.h"
#include "server/account/server_address_probe.h"

#include <QObject>
#include <QPointer>
#include <QRegularExpression>

namespace ServerAddressCheck {

QCoro::Task<FormValidator::Result> urlValidator(QString text, std::chrono::milliseconds limit) {
    // Anchored: a plain `$` would also match before a trailing line feed.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(^(https?://)?(([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,})(:\d+)?(/.*)?$)"
                       R"(|^(https?://)?(\d{1,3}\.){3}\d{1,3}(:\d+)?(/.*)?$)"
                       R"(|^(https?://)?localhost(:\d+)?(/.*)?$)")));
    if (text.isEmpty())
        co_return QStringLiteral("URL cannot be empty");
    // Here localhost:8080 passes, but a bare name such as till does not: other names need a dot
    // and a final part of two or more letters.
    if (!address.match(text).hasMatch())
        co_return i18n("Invalid URL format");

    if (co_await ServerAddressProbe::answers(FormValidator::addressWithScheme(text), limit))
        co_return std::nullopt;
    co_return i18n("Invalid URL");
}

namespace {
QCoro::Task<> deliver(QString text, std::chrono::milliseconds limit, QPointer<QObject> context,
                      std::function<void(FormValidator::Result)> done) {
    const FormValidator::Result outcome = co_await urlValidator(std::move(text), limit);
    // The context may be destroyed during the probe; the QPointer is then null and the callback is
    // dropped.
    if (context)
        done(outcome);
}
} // namespace

void check(QString text, QObject *context, std::function<void(FormValidator::Result)> done,
           std::chrono::milliseconds limit) {
    // The task is not kept: a QCoro task starts at once and runs on without its handle.
    deliver(std::move(text), limit, context, std::move(done));
}

} // namespace ServerAddressCheck
