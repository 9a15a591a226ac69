#include "server/network/endpoints.h"

#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"

namespace {
const QLatin1String apiRoot("/api/v1");
const std::string_view idSegment = "/{id}";
} // namespace

QString Endpoints::base() {
    return RequestPipeline::account()->address() + apiRoot;
}

QString Endpoints::url(const ApiOperation &operation) {
    return url(RequestPipeline::account()->address(), operation);
}

QString Endpoints::url(const QString &address, const ApiOperation &operation) {
    std::string_view path = operation.path;
    if (path.ends_with(idSegment))
        path.remove_suffix(idSegment.size());
    return address + apiRoot + QString::fromUtf8(path.data(), qsizetype(path.size()));
}
