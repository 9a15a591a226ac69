/*
 * Builds the complete Operation for a server call from its contract description and the caller's
 * extras, such as a body or status texts. Each apiCall overload checks that the argument kind
 * suits it and prepares the url; completed() then fills in verb, url, failure key and access. The
 * checks are Q_ASSERT_X, so they vanish when Qt's assertions are disabled.
 */
#include "server/network/api_call.h"

#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

namespace {
bool bodyFits(const ApiOperation &operation, const std::optional<QByteArray> &body) {
    // Only the first character after leading whitespace counts: " [1]" passes as a List and fails
    // as an Object. A missing body becomes empty text and fails both.
    const QByteArray text = body.value_or(QByteArray()).trimmed();
    switch (operation.argument) {
    case ApiArgument::Object:
        return text.startsWith('{');
    case ApiArgument::List:
        return text.startsWith('[');
    default:
        // The other kinds want no body at all; even an empty one that is set fails.
        return !body.has_value();
    }
}

Operation completed(const ApiOperation &operation, QString url, Operation rest) {
    Q_ASSERT_X(bodyFits(operation, rest.body), "apiCall", "the body is not the operation's");
    // Checked before the key is overwritten below, as a caller's own key would be lost silently.
    Q_ASSERT_X(rest.errorKey.isEmpty(), "apiCall", "the failure key is the operation's");
    rest.verb = operation.verb == ApiVerb::Post ? HttpVerb::Post : HttpVerb::Get;
    rest.url = std::move(url);
    rest.errorKey = QString::fromUtf8(operation.errorKey.data(), operation.errorKey.size());
    // Only Bearer gives way to Anonymous; another access chosen by the caller stays.
    if (operation.access == ApiAccess::Anonymous && rest.access == Access::Bearer)
        rest.access = Access::Anonymous;
    return rest;
}
} // namespace

Operation apiCall(const ApiOperation &operation, Operation rest) {
    // Catches calls that forgot their id or page, which would otherwise go out with an unfinished
    // url.
    Q_ASSERT_X(operation.argument != ApiArgument::Id && operation.argument != ApiArgument::Query &&
                   operation.argument != ApiArgument::ListQuery,
               "apiCall", "the operation wants an identifier or a page");
    return completed(operation, Endpoints::url(operation), std::move(rest));
}

Operation apiCall(const ApiOperation &operation, qint64 id, Operation rest) {
    Q_ASSERT_X(operation.argument == ApiArgument::Id, "apiCall",
               "the operation takes no identifier");
    return completed(operation, RequestPipeline::withId(Endpoints::url(operation), id),
                     std::move(rest));
}

Operation apiCall(const ApiOperation &operation, const PaginationMetadataModel &page,
                  Operation rest) {
    // Both kinds take the same page, but each has its own way of writing it into the url, chosen
    // below.
    Q_ASSERT_X(operation.argument == ApiArgument::Query ||
                   operation.argument == ApiArgument::ListQuery,
               "apiCall", "the operation takes no page");
    const QString url = Endpoints::url(operation);
    return completed(operation,
                     operation.argument == ApiArgument::Query
                         ? RequestPipeline::withQuery(url, page)
                         : RequestPipeline::withListQuery(url, page),
                     std::move(rest));
}
