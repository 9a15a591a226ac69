/*
 * Adds an import and two reads to the list operations inherited from SettingsListRequests. The
 * import goes through ImportUpload, the reads through RequestPipeline.
 */
#include "server/parameters/parameters_repository.h"

#include "contract/api_operations.h"
#include "records/parameters/migrate_parameter_request.h"
#include "server/network/api_call.h"
#include "server/network/import_upload.h"
#include "server/network/request_pipeline.h"

// The one instantiation that the header's extern declaration relies on; without it, code using the
// template's members could fail to link.
template class SettingsListRequests<ParametersRepositoryInterface, ParametersApi>;

// Pairs status 406 with the key of the text for a parameter that already exists.
ParametersRepository::ParametersRepository()
    : SettingsListRequests({}, {{406, "This_parameter_already_exists"}}) {
}

QCoro::Task<>
ParametersRepository::migrateParameters(const QList<MigrateParameterRequest> &parameters,
                                        ImportUpload::ImportWatch watch) {
    return ImportUpload::sendRows(api("POST /parameters/migrateParameters"), parameters,
                                  std::move(watch));
}

// These two reads have no key of their own.
QCoro::Task<QList<ParameterModel>> ParametersRepository::checkSellers() {
    return RequestPipeline::run(
        apiCall(ParametersApi::sellers, RequestPipeline::withServerWords({})));
}

QCoro::Task<QList<ParameterModel>> ParametersRepository::getCreditcards() {
    return RequestPipeline::run(
        apiCall(ParametersApi::creditCards, RequestPipeline::withServerWords({})));
}
