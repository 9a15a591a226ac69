#pragma once

#include "server/catalog/taxes_repository_interface.h"

// The "/taxes" resource.
class TaxesRepository : public TaxesRepositoryInterface {
public:
    QCoro::Task<TaxesStateModel> fetchTaxes() override;
    QCoro::Task<SettingsTaxesStateModel> taxes(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateTaxRequest &request) override;
    QCoro::Task<> update(const UpdateTaxRequest &request) override;
    QCoro::Task<> delete_(const DeleteTaxRequest &request) override;
};
