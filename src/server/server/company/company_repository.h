/*
 * Declares the company repository; the request types are only forward-declared, so callers include
 * the records they fill in.
 */
#pragma once

#include "server/company/company_repository_interface.h"

// The "/companies" resource.
class CompanyRepository : public CompanyRepositoryInterface {
public:
    QCoro::Task<CompanyStateModel> getCompanyInfo() override;
    QCoro::Task<> update(const UpdateCompanyRequest &request) override;
    QCoro::Task<> uploadElectronicSignature(const ElectronicSignatureRequest &request) override;
    QCoro::Task<> clearTransactions() override;
};
