#pragma once

#include "records/company/company_state_model.h"

#include <QCoroTask>

struct ElectronicSignatureRequest;
struct UpdateCompanyRequest;

// The company's settings on the server. Every operation fails by throwing
// RepositoryError with one text.
class CompanyRepositoryInterface {
public:
    virtual ~CompanyRepositoryInterface() = default;

    // The users with the warehouses each may work in.
    virtual QCoro::Task<CompanyStateModel> getCompanyInfo() = 0;
    virtual QCoro::Task<> update(const UpdateCompanyRequest &request) = 0;
    virtual QCoro::Task<> uploadElectronicSignature(const ElectronicSignatureRequest &request) = 0;
    // Asks the server to delete the company's transaction data.
    virtual QCoro::Task<> clearTransactions() = 0;
};
