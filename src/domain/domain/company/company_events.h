#pragma once

#include "contract/company/electronic_signature_request.h"
#include "records/company/update_company_request.h"

#include <optional>

class CompanyEvents {};

// Fetches the users' warehouse assignments again.
class GetCompanyDataEvent : public CompanyEvents {};

// Saves the company settings and, when the user chose a certificate file, then
// uploads the electronic signature: one after the other, reported once.
class UpdateCompanyEvent : public CompanyEvents {
public:
    explicit UpdateCompanyEvent(UpdateCompanyRequest request,
                                std::optional<ElectronicSignatureRequest> signature = {})
        : request(std::move(request))
        , signature(std::move(signature)) {}
    UpdateCompanyRequest request;
    std::optional<ElectronicSignatureRequest> signature;
};

// Asks the server to delete the company's transaction data.
class ClearDataEvent : public CompanyEvents {};
