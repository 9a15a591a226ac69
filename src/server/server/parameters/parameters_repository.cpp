#include "server/parameters/parameters_repository.h"

#include "records/parameters/parameter_requests.h"
#include "records/parameters/parameters_state_model.h"
#include "records/parameters/settings_parameters_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

QCoro::Task<ParametersStateModel> ParametersRepository::fetchParameters() {
    return RequestPipeline::run<ParametersStateModel>({
        .url = Endpoints::parameters(),
        .errorKey = "get_parameters_error",
    });
}

QCoro::Task<SettingsParametersStateModel>
ParametersRepository::parameters(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsParametersStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchParameters(), metadata),
        .errorKey = "get_parameter_error",
    });
}

QCoro::Task<> ParametersRepository::create(const CreateParameterRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createParameter(),
        .body = Json::encode(request),
        .errorKey = "create_parameter_error",
        .statuses = {{406, "This_parameter_already_exists"}},
    });
}

QCoro::Task<> ParametersRepository::update(const UpdateParameterRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateParameter(),
        .body = Json::encode(request),
        .errorKey = "update_parameter_error",
    });
}

QCoro::Task<> ParametersRepository::delete_(const DeleteParameterRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteParameter(),
        .body = Json::encode(request),
        .errorKey = "delete_parameter_error",
    });
}

QCoro::Task<>
ParametersRepository::migrateParameters(const QList<MigrateParameterRequest> &parameters) {
    return ImportUpload::sendRows(
        {
            .verb = HttpVerb::Post,
            .url = Endpoints::migrateParameters(),
            .errorKey = "migrate_parameters_error",
        },
        parameters);
}

// These two reads have no key of their own.
QCoro::Task<QList<ParameterModel>> ParametersRepository::checkSellers() {
    return RequestPipeline::run<QList<ParameterModel>>(
        RequestPipeline::withServerWords({.url = Endpoints::checkSellers()}));
}

QCoro::Task<QList<ParameterModel>> ParametersRepository::getCreditcards() {
    return RequestPipeline::run<QList<ParameterModel>>(
        RequestPipeline::withServerWords({.url = Endpoints::creditCards()}));
}
