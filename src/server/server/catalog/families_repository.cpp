/*
 * Supplies the family resource's failure texts to the shared settings-list template and adds the
 * two calls the template lacks. The tax update goes through the request pipeline, the import rows
 * through ImportUpload.
 */
#include "server/catalog/families_repository.h"

#include "contract/api_operations.h"
#include "records/catalog/migrate_family_request.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

// The one instantiation that the header's extern declaration relies on.
template class SettingsListRequests<FamiliesRepositoryInterface, FamiliesApi>;

// The lists are told apart by position only: 406 has one text in the second and another in the
// third, so swapping them would show the wrong message.
FamiliesRepository::FamiliesRepository()
    : SettingsListRequests({}, {{406, "This_family_already_exists"}}, {{406, "validation_error"}}) {
}

QCoro::Task<>
FamiliesRepository::updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) {
    return RequestPipeline::run(apiCall(FamiliesApi::updateProducts, request));
}

QCoro::Task<> FamiliesRepository::migrateFamilies(const QList<MigrateFamilyRequest> &families,
                                                  ImportUpload::ImportWatch watch) {
    return ImportUpload::sendRows(api("POST /families/migrateFamilies"), families,
                                  std::move(watch));
}
