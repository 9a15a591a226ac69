#include "server/catalog/taxes_repository.h"

#include "records/catalog/settings_taxes_state_model.h"
#include "records/catalog/tax_requests.h"
#include "records/catalog/taxes_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

QCoro::Task<TaxesStateModel> TaxesRepository::fetchTaxes() {
    return RequestPipeline::run<TaxesStateModel>(apiCall(api("GET /taxes")));
}

QCoro::Task<SettingsTaxesStateModel>
TaxesRepository::taxes(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsTaxesStateModel>(
        apiCall(api("GET /taxes/search"), metadata));
}

// A tax has no duplicate text: a 406 is the own key like any other status.
QCoro::Task<> TaxesRepository::create(const CreateTaxRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /taxes/create"), {.body = Json::encode(request)}));
}

QCoro::Task<> TaxesRepository::update(const UpdateTaxRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /taxes/update"), {.body = Json::encode(request)}));
}

QCoro::Task<> TaxesRepository::delete_(const DeleteTaxRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /taxes/delete"), {.body = Json::encode(request)}));
}
