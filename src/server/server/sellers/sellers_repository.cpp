#include "server/sellers/sellers_repository.h"

#include "records/sellers/seller_requests.h"
#include "records/sellers/seller_state_model.h"
#include "records/sellers/settings_seller_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<SellerStateModel> SellersRepository::fetchSellers() {
    return RequestPipeline::run<SellerStateModel>(apiCall(api("GET /sellers")));
}

QCoro::Task<SettingsSellerStateModel>
SellersRepository::sellers(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsSellerStateModel>(
        apiCall(api("GET /sellers/search"), metadata));
}

QCoro::Task<> SellersRepository::create(const CreateSellerRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /sellers/create"), {.body = Json::encode(request),
                                              .statuses = {{406, "This_seller_already_exists"}}}));
}

QCoro::Task<> SellersRepository::update(const UpdateSellerRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /sellers/update"), {.body = Json::encode(request)}));
}

QCoro::Task<> SellersRepository::delete_(const DeleteSellerRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /sellers/delete"), {.body = Json::encode(request)}));
}
