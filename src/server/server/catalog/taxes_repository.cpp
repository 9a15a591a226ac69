#include "server/catalog/taxes_repository.h"

#include "records/catalog/settings_taxes_state_model.h"
#include "records/catalog/tax_requests.h"
#include "records/catalog/taxes_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

QCoro::Task<TaxesStateModel> TaxesRepository::fetchTaxes() {
    return RequestPipeline::run<TaxesStateModel>({
        .url = Endpoints::taxes(),
        .errorKey = "get_taxes_error",
    });
}

QCoro::Task<SettingsTaxesStateModel>
TaxesRepository::taxes(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<SettingsTaxesStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchTax(), metadata),
        .errorKey = "get_tax_error",
    });
}

// A tax has no duplicate text: a 406 is the own key like any other status.
QCoro::Task<> TaxesRepository::create(const CreateTaxRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createTax(),
        .body = Json::encode(request),
        .errorKey = "create_tax_error",
    });
}

QCoro::Task<> TaxesRepository::update(const UpdateTaxRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateTax(),
        .body = Json::encode(request),
        .errorKey = "update_tax_error",
    });
}

QCoro::Task<> TaxesRepository::delete_(const DeleteTaxRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteTax(),
        .body = Json::encode(request),
        .errorKey = "delete_tax_error",
    });
}
