#pragma once

#include "server/catalog/prices_range_repository_interface.h"

// The quantity price ranges, on the "/PricesRange" resource. Both operations
// fail with "get_prices_range_error" beside the shared 404 and 422 texts.
class PricesRangeRepository : public PricesRangeRepositoryInterface {
public:
    QCoro::Task<PricesRangeStateModel>
    searchPricesRange(const PricesRangeRequest &request) override;
    QCoro::Task<> deletePricesRange(const DeletePricesListRequest &request) override;
};
