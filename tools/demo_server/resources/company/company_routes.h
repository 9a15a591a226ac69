#pragma once

#include "contract/company/electronic_signature_request.h"
#include "contract/company/update_api_url_request.h"
#include "resources/routes.h"

// The company, the users' warehouses, the server address, the company's
// picture and certificate, and the pulls from an ERP.
namespace company {

Reply usersWarehouses(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
void uploadSignature(const Resources &r, const Call &call,
                     const ElectronicSignatureRequest &request);
void clearTransactions(const Resources &r, const Call &call);
Reply picture(const Resources &r, const Call &call);
Reply erpPull(const Resources &r, const Call &call);
void updateApiUrl(const Resources &r, const Call &call, const UpdateApiUrlRequest &request);

} // namespace company

// Adds this folder's routes to the server's table.
void addCompanyRoutes(Routes &routes);
