#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"
#include "server/shared/settings_list_repository.h"

#include <QList>

// The shared operations of `Interface` (a SettingsListRepository) sent along
// the list's typed rows (`Routes`: the resource's rows, such as SellersApi,
// with members all, search, create, update and remove); a create or a delete
// maps `createStatuses` or `deleteStatuses` to texts of its own (a
// duplicate's, a record still in use).
//
// The operations need the list's records whole, so each repository compiles
// them once, where it has them: its header declares
// `extern template class SettingsListRequests<ItsInterface, ItsApi>;` and its
// source file instantiates it.
template <typename Interface, typename Routes> class SettingsListRequests : public Interface {
    using Kind = typename Interface::ListKind;

public:
    explicit SettingsListRequests(Routes routes, QList<StatusText> createStatuses = {},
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
    template <typename Route, typename Request>
    static QCoro::Task<> write(const Route &route, const Request &request,
                               QList<StatusText> statuses);

    Routes _routes;
    QList<StatusText> _createStatuses;
    QList<StatusText> _deleteStatuses;
};

template <typename Interface, typename Routes>
QCoro::Task<typename SettingsListRequests<Interface, Routes>::Kind::AllRows>
SettingsListRequests<Interface, Routes>::all() {
    return RequestPipeline::run<typename Kind::AllRows>(apiCall(_routes.all));
}

template <typename Interface, typename Routes>
QCoro::Task<typename SettingsListRequests<Interface, Routes>::Kind::ListPage>
SettingsListRequests<Interface, Routes>::list(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<typename Kind::ListPage>(apiCall(_routes.search, metadata));
}

template <typename Interface, typename Routes>
QCoro::Task<>
SettingsListRequests<Interface, Routes>::create(const typename Kind::CreateRequest &request) {
    return write(_routes.create, request, _createStatuses);
}

template <typename Interface, typename Routes>
QCoro::Task<>
SettingsListRequests<Interface, Routes>::update(const typename Kind::UpdateRequest &request) {
    return write(_routes.update, request, {});
}

template <typename Interface, typename Routes>
QCoro::Task<>
SettingsListRequests<Interface, Routes>::delete_(const typename Kind::DeleteRequest &request) {
    return write(_routes.remove, request, _deleteStatuses);
}

template <typename Interface, typename Routes>
template <typename Route, typename Request>
QCoro::Task<> SettingsListRequests<Interface, Routes>::write(const Route &route,
                                                             const Request &request,
                                                             QList<StatusText> statuses) {
    return RequestPipeline::run(apiCall(route, request, {.statuses = std::move(statuses)}));
}
