#pragma once

#include "records/shared/identifier_requests.h"

#include <QCoroTask>

struct CreateSellerRequest;
class PaginationMetadataModel;
class SellerStateModel;
class SettingsSellerStateModel;
struct UpdateSellerRequest;

// The sellers on the server. Every operation fails by throwing RepositoryError
// with one text.
class SellersRepositoryInterface {
public:
    virtual ~SellersRepositoryInterface() = default;

    // Every seller, for the seller pickers.
    virtual QCoro::Task<SellerStateModel> fetchSellers() = 0;
    // One page of the seller settings list.
    virtual QCoro::Task<SettingsSellerStateModel>
    sellers(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateSellerRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateSellerRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteSellerRequest &request) = 0;
};
