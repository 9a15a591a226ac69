/*
 * Turns each company operation into one RequestPipeline call. The template argument names the
 * model the answer becomes, or void where none is expected, and the error key travels with the
 * request.
 */
#include "data/repositories/company/company_repository.h"

#include "data/repositories/network/request_pipeline.h"
#include "domain/models/requests/electronic_signature_request.h"
#include "domain/models/requests/update_company_request.h"
#include "domain/models/states/company_state_model.h"
#include "utilities/endpoints/endpoints.h"

// Only the users' warehouse choices are taken from the answer.
QCoro::Task<CompanyStateModel> CompanyRepository::getCompanyInfo() {
    return RequestPipeline::run<CompanyStateModel>({
        .url = Endpoints::getCompanyInfo(),
        .errorKey = "update_company_error",
    });
}

// Not a coroutine itself: Json::encode runs during this call, before the task is handed back, and
// not when the caller awaits it.
QCoro::Task<> CompanyRepository::update(const UpdateCompanyRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateCompany(),
        .body = Json::encode(request),
        .errorKey = "update_company_error",
    });
}

QCoro::Task<>
CompanyRepository::uploadElectronicSignature(const ElectronicSignatureRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::uploadElectronicSignature(),
        .body = Json::encode(request),
        .errorKey = "update_company_error",
    });
}

// Names neither a verb nor a body, so the call goes out with the pipeline's default verb; changing
// that default would change this call too.
QCoro::Task<> CompanyRepository::clearTransactions() {
    return RequestPipeline::run<void>({
        .url = Endpoints::clearData(),
        .errorKey = "delete_Transactions_error",
    });
}
