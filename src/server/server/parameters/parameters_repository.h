#pragma once

#include "server/network/import_upload.h"
#include "server/parameters/parameters_repository_interface.h"

// The "/parameters" resource (its order-number check belongs to OrdersRepository).
class ParametersRepository : public ParametersRepositoryInterface {
public:
    QCoro::Task<ParametersStateModel> fetchParameters() override;
    QCoro::Task<SettingsParametersStateModel>
    parameters(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateParameterRequest &request) override;
    QCoro::Task<> update(const UpdateParameterRequest &request) override;
    QCoro::Task<> delete_(const DeleteParameterRequest &request) override;
    QCoro::Task<> migrateParameters(const QList<MigrateParameterRequest> &parameters,
                                    ImportUpload::ImportWatch watch = {}) override;
    QCoro::Task<QList<ParameterModel>> checkSellers() override;
    QCoro::Task<QList<ParameterModel>> getCreditcards() override;
};
