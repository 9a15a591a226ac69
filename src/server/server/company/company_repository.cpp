/*
 * Reads and changes the company's settings, one server call per method. Reading and updating name
 * their route and result type by hand, while the signature upload and the clearing take both from
 * CompanyApi. No method keeps anything between calls.
 */
#include "server/company/company_repository.h"

#include "contract/api_operations.h"
#include "contract/company/company_api.h"
#include "records/company/company_state_model.h"
#include "records/company/update_company_request.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

// Only the users' warehouse choices are taken from the answer.
QCoro::Task<CompanyStateModel> CompanyRepository::getCompanyInfo() {
    return RequestPipeline::run<CompanyStateModel>(apiCall(api("GET /companies/get")));
}

QCoro::Task<> CompanyRepository::update(const UpdateCompanyRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /companies/update"), {.body = Json::encode(request)}));
}

QCoro::Task<>
CompanyRepository::uploadElectronicSignature(const ElectronicSignatureRequest &request) {
    return RequestPipeline::run(apiCall(CompanyApi::uploadSignature, request));
}

QCoro::Task<> CompanyRepository::clearTransactions() {
    // Sends no body or identifier, so nothing on this side narrows what is deleted or asks for
    // confirmation.
    return RequestPipeline::run(apiCall(CompanyApi::clearTransactions));
}
