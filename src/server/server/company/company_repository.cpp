#include "server/company/company_repository.h"

#include "records/company/company_state_model.h"
#include "records/company/electronic_signature_request.h"
#include "records/company/update_company_request.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

// Only the users' warehouse choices are taken from the answer.
QCoro::Task<CompanyStateModel> CompanyRepository::getCompanyInfo() {
    return RequestPipeline::run<CompanyStateModel>({
        .url = Endpoints::getCompanyInfo(),
        .errorKey = "update_company_error",
    });
}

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

QCoro::Task<> CompanyRepository::clearTransactions() {
    return RequestPipeline::run<void>({
        .url = Endpoints::clearData(),
        .errorKey = "delete_Transactions_error",
    });
}
