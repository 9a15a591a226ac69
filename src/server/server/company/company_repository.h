#pragma once

#include "server/company/company_repositorynterface.h"

// The "/companies" resource.
class CompanyRepository : public CompanyRepositorynterface {
public:
    QCoro::Task<CompanyStateModel> getCompanyInfo() override;
    QCoro::Task<> update(const UpdateCompanyRequest &request) override;
    QCoro::Task<> uploadElectronicSignature(const ElectronicSignatureRequest &request) override;
    QCoro::Task<> clearTransactions() override;
};
