#pragma once

#include <QCoroTask>

struct DeletePricesListRequest;
struct PricesRangeRequest;
class PricesRangeStateModel;

// The quantity price ranges on the server. Both operations fail by throwing
// RepositoryError with one text.
class PricesRangeRepositoryInterface {
public:
    virtual ~PricesRangeRepositoryInterface() = default;

    // The search text travels in the body; there is no paging.
    virtual QCoro::Task<PricesRangeStateModel>
    searchPricesRange(const PricesRangeRequest &request) = 0;
    virtual QCoro::Task<> deletePricesRange(const DeletePricesListRequest &request) = 0;
};
