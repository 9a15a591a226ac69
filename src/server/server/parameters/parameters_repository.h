/*
 * Declares the parameters repository that talks to the server: the shared list operations come
 * from the base template, and this class adds the import and two reads.
 */
#pragma once

#include "contract/parameters/parameters_api.h"
#include "server/network/import_upload.h"
#include "server/parameters/parameters_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<ParametersRepositoryInterface, ParametersApi>;

// The "/parameters" resource (its order-number check belongs to OrdersRepository).
class ParametersRepository
    : public SettingsListRequests<ParametersRepositoryInterface, ParametersApi> {
public:
    ParametersRepository();

    QCoro::Task<> migrateParameters(const QList<MigrateParameterRequest> &parameters,
                                    ImportUpload::ImportWatch watch = {}) override;
    QCoro::Task<QList<ParameterModel>> checkSellers() override;
    QCoro::Task<QList<ParameterModel>> getCreditcards() override;
};
