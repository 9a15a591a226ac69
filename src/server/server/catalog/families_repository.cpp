#include "server/catalog/families_repository.h"

#include "records/catalog/families_state_model.h"
#include "records/catalog/family_requests.h"
#include "records/catalog/migrate_family_request.h"
#include "records/catalog/settings_family_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<FamiliesStateModel> FamiliesRepository::fetchFamilies() {
    return RequestPipeline::run<FamiliesStateModel>({
        .url = Endpoints::families(),
        .errorKey = "get_family_error",
    });
}

QCoro::Task<SettingsFamilyStateModel>
FamiliesRepository::families(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsFamilyStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchFamily(), metadata),
        .errorKey = "get_family_error",
    });
}

QCoro::Task<> FamiliesRepository::create(const CreateFamilyRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createFamily(),
        .body = Json::encode(request),
        .errorKey = "create_family_error",
        .statuses = {{406, "This_family_already_exists"}},
    });
}

QCoro::Task<> FamiliesRepository::update(const UpdateFamilyRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateFamily(),
        .body = Json::encode(request),
        .errorKey = "update_family_error",
    });
}

QCoro::Task<> FamiliesRepository::delete_(const DeleteFamilyRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteFamily(),
        .body = Json::encode(request),
        .errorKey = "delete_family_error",
        .statuses = {{406, "validation_error"}},
    });
}

QCoro::Task<>
FamiliesRepository::updateProductTaxes(const UpdateFamilyProductsTaxesRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateFamilyProductTaxes(),
        .body = Json::encode(request),
        .errorKey = "update_family_error",
    });
}

QCoro::Task<> FamiliesRepository::migrateFamilies(const QList<MigrateFamilyRequest> &families) {
    return ImportUpload::sendRows(
        {
            .verb = HttpVerb::Post,
            .url = Endpoints::migrateFamilies(),
            .errorKey = "migrate_families_error",
        },
        families);
}
