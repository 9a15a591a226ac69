#include "server/catalog/families_repository.h"

#include "records/catalog/families_state_model.h"
#include "records/catalog/family_requests.h"
#include "records/catalog/migrate_family_request.h"
#include "records/catalog/settings_family_state_model.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

template class SettingsListRequests<FamiliesRepositoryInterface>;

FamiliesRepository::FamiliesRepository()
    : SettingsListRequests(SettingsListRoutes::under("/families"),
                           {{406, "This_family_already_exists"}}, {{406, "validation_error"}}) {
}

QCoro::Task<>
FamiliesRepository::updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /families/updateProducts"), {.body = Json::encode(request)}));
}

QCoro::Task<> FamiliesRepository::migrateFamilies(const QList<MigrateFamilyRequest> &families) {
    return ImportUpload::sendRows(api("POST /families/migrateFamilies"), families);
}
