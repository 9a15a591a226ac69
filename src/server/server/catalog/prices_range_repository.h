#pragma once

#include <QCoroTask>

struct DeletePricesListRequest;
struct PricesRangeRequest;
class PricesRangeStateModel;

// The quantity price ranges, on the "/PricesRange" resource. Both operations
// fail with "get_prices_range_error" beside the shared 404 and 422 texts.
class PricesRangeRepository {
public:
    // The search text travels in the body; there is no paging.
    QCoro::Task<PricesRangeStateModel> searchPricesRange(const PricesRangeRequest &request);
    QCoro::Task<> deletePricesRange(const DeletePricesListRequest &request);
};
