#include "server/sellers/sellers_repository.h"

#include "records/sellers/seller_requests.h"
#include "records/sellers/seller_state_model.h"
#include "records/sellers/settings_seller_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<SellerStateModel> SellersRepository::fetchSellers() {
    return RequestPipeline::run<SellerStateModel>({
        .url = Endpoints::sellers(),
        .errorKey = "get_sellers_error",
    });
}

QCoro::Task<SettingsSellerStateModel>
SellersRepository::sellers(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsSellerStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchSellers(), metadata),
        .errorKey = "get_sellers_error",
    });
}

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

QCoro::Task<> SellersRepository::delete_(const DeleteSellerRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteSeller(),
        .body = Json::encode(request),
        .errorKey = "delete_seller_error",
    });
}
