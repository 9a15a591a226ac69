#include "server/catalog/families_repository.h"

#include "records/catalog/families_state_model.h"
#include "records/catalog/family_requests.h"
#include "records/catalog/migrate_family_request.h"
#include "records/catalog/settings_family_state_model.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<FamiliesStateModel> FamiliesRepository::fetchFamilies() {
    return RequestPipeline::run<FamiliesStateModel>(apiCall(api("GET /families")));
}

QCoro::Task<SettingsFamilyStateModel>
FamiliesRepository::families(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsFamilyStateModel>(
        apiCall(api("GET /families/search"), metadata));
}

QCoro::Task<> FamiliesRepository::create(const CreateFamilyRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /families/create"), {.body = Json::encode(request),
                                               .statuses = {{406, "This_family_already_exists"}}}));
}

QCoro::Task<> FamiliesRepository::update(const UpdateFamilyRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /families/update"), {.body = Json::encode(request)}));
}

QCoro::Task<> FamiliesRepository::delete_(const DeleteFamilyRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /families/delete"),
                {.body = Json::encode(request), .statuses = {{406, "validation_error"}}}));
}

QCoro::Task<>
FamiliesRepository::updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /families/updateProducts"), {.body = Json::encode(request)}));
}

QCoro::Task<> FamiliesRepository::migrateFamilies(const QList<MigrateFamilyRequest> &families,
                                                  ImportUpload::ImportWatch watch) {
    return ImportUpload::sendRows(api("POST /families/migrateFamilies"), families,
                                  std::move(watch));
}
