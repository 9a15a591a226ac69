#pragma once

#include "records/shared/pagination_metadata_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"
#include "server/shared/settings_list_repository.h"

#include <QList>

#include <string_view>

// The server's operations of one settings list.
struct SettingsListRoutes {
    const ApiOperation &all, &list, &create, &update, &delete_;

    // Those of the list under `path`, named alike for every list: "GET /taxes",
    // "GET /taxes/search", "POST /taxes/create", "POST /taxes/update" and
    // "POST /taxes/delete". One the table lacks does not compile.
    static consteval SettingsListRoutes under(std::string_view path) {
        return {at(ApiVerb::Get, path, ""), at(ApiVerb::Get, path, "/search"),
                at(ApiVerb::Post, path, "/create"), at(ApiVerb::Post, path, "/update"),
                at(ApiVerb::Post, path, "/delete")};
    }

private:
    static consteval const ApiOperation &at(ApiVerb verb, std::string_view path,
                                            std::string_view action) {
        for (const ApiOperation &operation : apiOperations)
            if (operation.verb == verb && operation.path.size() == path.size() + action.size() &&
                operation.path.starts_with(path) && operation.path.ends_with(action))
                return operation;
        throw "no operation of that name";
    }
};

// The shared operations of `Interface` (a SettingsListRepository) sent along
// the list's routes; a create or a delete maps `createStatuses` or
// `deleteStatuses` to texts of its own (a duplicate's, a record still in use).
//
// The operations need the list's records whole, so each repository compiles
// them once, where it has them: its header declares
// `extern template class SettingsListRequests<ItsInterface>;` and its source
// file instantiates it.
template <typename Interface> class SettingsListRequests : public Interface {
    using Kind = typename Interface::ListKind;

public:
    explicit SettingsListRequests(SettingsListRoutes routes, QList<StatusText> createStatuses = {},
                                  QList<StatusText> deleteStatuses = {})
        : _routes(routes)
        , _createStatuses(std::move(createStatuses))
        , _deleteStatuses(std::move(deleteStatuses)) {}

    QCoro::Task<typename Kind::AllRows> all() override;
    QCoro::Task<typename Kind::ListPage> list(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const typename Kind::CreateRequest &request) override;
    QCoro::Task<> update(const typename Kind::UpdateRequest &request) override;
    QCoro::Task<> delete_(const typename Kind::DeleteRequest &request) override;

private:
    static QCoro::Task<> write(const ApiOperation &route, QByteArray body,
                               QList<StatusText> statuses);

    SettingsListRoutes _routes;
    QList<StatusText> _createStatuses;
    QList<StatusText> _deleteStatuses;
};

template <typename Interface>
QCoro::Task<typename SettingsListRequests<Interface>::Kind::AllRows>
SettingsListRequests<Interface>::all() {
    return RequestPipeline::run<typename Kind::AllRows>(apiCall(_routes.all));
}

template <typename Interface>
QCoro::Task<typename SettingsListRequests<Interface>::Kind::ListPage>
SettingsListRequests<Interface>::list(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<typename Kind::ListPage>(apiCall(_routes.list, metadata));
}

template <typename Interface>
QCoro::Task<> SettingsListRequests<Interface>::create(const typename Kind::CreateRequest &request) {
    return write(_routes.create, Json::encode(request), _createStatuses);
}

template <typename Interface>
QCoro::Task<> SettingsListRequests<Interface>::update(const typename Kind::UpdateRequest &request) {
    return write(_routes.update, Json::encode(request), {});
}

template <typename Interface>
QCoro::Task<>
SettingsListRequests<Interface>::delete_(const typename Kind::DeleteRequest &request) {
    return write(_routes.delete_, Json::encode(request), _deleteStatuses);
}

template <typename Interface>
QCoro::Task<> SettingsListRequests<Interface>::write(const ApiOperation &route, QByteArray body,
                                                     QList<StatusText> statuses) {
    return RequestPipeline::run<void>(
        apiCall(route, {.body = std::move(body), .statuses = std::move(statuses)}));
}
