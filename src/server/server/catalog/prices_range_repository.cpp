#include "server/catalog/prices_range_repository.h"

#include "records/catalog/prices_range_requests.h"
#include "records/catalog/prices_range_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<PricesRangeStateModel>
PricesRangeRepository::searchPricesRange(const PricesRangeRequest &request) {
    return RequestPipeline::run<PricesRangeStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::searchPricesRange(),
        .body = Json::encode(request),
        .errorKey = "get_prices_range_error",
    });
}

QCoro::Task<> PricesRangeRepository::deletePricesRange(const DeletePricesListRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deletePricesRange(),
        .body = Json::encode(request),
        .errorKey = "get_prices_range_error",
    });
}
