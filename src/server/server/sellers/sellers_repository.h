#pragma once

#include "server/sellers/sellers_repository_interface.h"

// The "/sellers" resource.
class SellersRepository : public SellersRepositoryInterface {
public:
    QCoro::Task<SellerStateModel> fetchSellers() override;
    QCoro::Task<SettingsSellerStateModel> sellers(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateSellerRequest &request) override;
    QCoro::Task<> update(const UpdateSellerRequest &request) override;
    QCoro::Task<> delete_(const DeleteSellerRequest &request) override;
};
