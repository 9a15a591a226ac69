/*
 * Searches and deletes quantity price ranges, each with one POST whose JSON body carries the
 * request, the search included. Neither method is a coroutine, so the body is encoded before the
 * task is returned and the caller's request need not live until the answer.
 */
#include "server/catalog/prices_range_repository.h"

#include "contract/api_operations.h"
#include "records/catalog/prices_range_requests.h"
#include "records/catalog/prices_range_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<PricesRangeStateModel>
PricesRangeRepository::searchPricesRange(const PricesRangeRequest &request) {
    return RequestPipeline::run<PricesRangeStateModel>(
        apiCall(api("POST /PricesRange/GetProducts"), {.body = Json::encode(request)}));
}

QCoro::Task<> PricesRangeRepository::deletePricesRange(const DeletePricesListRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /PricesRange/DeleteProductPrice"), {.body = Json::encode(request)}));
}
