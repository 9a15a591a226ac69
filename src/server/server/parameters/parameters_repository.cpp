#include "server/parameters/parameters_repository.h"

#include "records/parameters/parameter_requests.h"
#include "records/parameters/parameters_state_model.h"
#include "records/parameters/settings_parameters_state_model.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

template class SettingsListRequests<ParametersRepositoryInterface>;

ParametersRepository::ParametersRepository()
    : SettingsListRequests(SettingsListRoutes::under("/parameters"),
                           {{406, "This_parameter_already_exists"}}) {
}

QCoro::Task<>
ParametersRepository::migrateParameters(const QList<MigrateParameterRequest> &parameters) {
    return ImportUpload::sendRows(api("POST /parameters/migrateParameters"), parameters);
}

// These two reads have no key of their own.
QCoro::Task<QList<ParameterModel>> ParametersRepository::checkSellers() {
    return RequestPipeline::run<QList<ParameterModel>>(
        RequestPipeline::withServerWords(apiCall(api("GET /parameters/Sellers"))));
}

QCoro::Task<QList<ParameterModel>> ParametersRepository::getCreditcards() {
    return RequestPipeline::run<QList<ParameterModel>>(
        RequestPipeline::withServerWords(apiCall(api("GET /parameters/CreditCards"))));
}
