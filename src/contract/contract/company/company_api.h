#pragma once

#include "contract/api_operation.h"
#include "contract/company/electronic_signature_request.h"
#include "contract/company/update_api_url_request.h"

#include <array>

// The company's certificate, the clearing of its documents and the change of
// its server's address (asked before any sign-in), each answered with nothing.
// (The company's users with their warehouses, "GET /companies/get", carry
// records of other resources; its update, "POST /companies/update", changes
// only the fields sent: neither is typed yet.)
struct CompanyApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<ElectronicSignatureRequest, void> uploadSignature{
        Post, "/companies/uploadDigitalSignature", SignedIn, "/settings/company",
        "update_company_error"};
    static constexpr ApiOperationOf<void, void> clearTransactions{
        Get, "/companies/clearTransactions", SignedIn, "/settings/company",
        "delete_Transactions_error"};
    static constexpr ApiOperationOf<UpdateApiUrlRequest, void> updateApiUrl{
        Post, "/companies/updateApiUrl", Anonymous, "", "register_error"};

    static constexpr std::array<const ApiOperation *, 3> operations{
        &uploadSignature, &clearTransactions, &updateApiUrl};
};
