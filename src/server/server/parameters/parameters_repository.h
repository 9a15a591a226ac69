#pragma once

#include "server/parameters/parameters_repository_interface.h"
#include "server/shared/settings_list_requests.h"

extern template class SettingsListRequests<ParametersRepositoryInterface>;

// The "/parameters" resource (its order-number check belongs to OrdersRepository).
class ParametersRepository : public SettingsListRequests<ParametersRepositoryInterface> {
public:
    ParametersRepository();

    QCoro::Task<> migrateParameters(const QList<MigrateParameterRequest> &parameters) override;
    QCoro::Task<QList<ParameterModel>> checkSellers() override;
    QCoro::Task<QList<ParameterModel>> getCreditcards() override;
};
