/*
 * Reads, creates, updates and deletes sellers, each through one RequestPipeline call. The two
 * reads give no verb and rely on the pipeline's default, while the writes post an encoded body and
 * expect no answer model.
 */
#include "data/repositories/sellers/sellers_repository.h"

#include "data/repositories/network/request_pipeline.h"
#include "domain/models/requests/seller_requests.h"
#include "domain/models/states/seller_state_model.h"
#include "domain/models/states/settings_seller_state_model.h"
#include "utilities/endpoints/endpoints.h"

QCoro::Task<SellerStateModel> SellersRepository::fetchSellers() {
    return RequestPipeline::run<SellerStateModel>({
        .url = Endpoints::sellers(),
        .errorKey = "get_sellers_error",
    });
}

// Unlike fetchSellers, this takes the list metadata, which withListQuery works into the address
// instead of a body, and it decodes into the settings model.
QCoro::Task<SettingsSellerStateModel>
SellersRepository::sellers(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsSellerStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchSellers(), metadata),
        .errorKey = "get_sellers_error",
    });
}

// Status 406 has a key of its own: a refused duplicate is reported as
// "This_seller_already_exists", other failures as "create_seller_error".
QCoro::Task<> SellersRepository::create(const CreateSellerRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createSeller(),
        .body = Json::encode(request),
        .errorKey = "create_seller_error",
        .statuses = {{406, "This_seller_already_exists"}},
    });
}

QCoro::Task<> SellersRepository::update(const UpdateSellerRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateSeller(),
        .body = Json::encode(request),
        .errorKey = "update_seller_error",
    });
}

// The trailing underscore is needed because delete is a C++ keyword.
QCoro::Task<> SellersRepository::delete_(const DeleteSellerRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteSeller(),
        .body = Json::encode(request),
        .errorKey = "delete_seller_error",
    });
}
