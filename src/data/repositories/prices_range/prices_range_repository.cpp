/*
 * Searches and deletes price ranges, each as one posted RequestPipeline call with the encoded
 * request as its body. The two share an error key, so a failed deletion is reported under the same
 * key as a failed search.
 */
#include "data/repositories/prices_range/prices_range_repository.h"

#include "data/repositories/network/request_pipeline.h"
#include "domain/models/requests/prices_range_requests.h"
#include "domain/models/states/prices_range_state_model.h"
#include "utilities/endpoints/endpoints.h"

QCoro::Task<PricesRangeStateModel>
PricesRangeRepository::searchPricesRange(const PricesRangeRequest &request) {
    return RequestPipeline::run<PricesRangeStateModel>({
        .verb = HttpVerb::Post,
        .url = Endpoints::searchPricesRange(),
        .body = Json::encode(request),
        .errorKey = "get_prices_range_error",
    });
}

// Returns no list, so a caller that shows the ranges has to search again or drop the entry itself.
QCoro::Task<> PricesRangeRepository::deletePricesRange(const DeletePricesListRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deletePricesRange(),
        .body = Json::encode(request),
        .errorKey = "get_prices_range_error",
    });
}
