#pragma once

#include "resources/routes.h"

// The company, the users' warehouses, the server address, the company's
// picture and certificate, and the pulls from an ERP.
namespace company {

Reply usersWarehouses(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply uploadSignature(const Resources &r, const Call &call);
Reply clearTransactions(const Resources &r, const Call &call);
Reply picture(const Resources &r, const Call &call);
Reply erpPull(const Resources &r, const Call &call);
Reply updateApiUrl(const Resources &r, const Call &call);

} // namespace company

// Adds this folder's routes to the server's table.
void addCompanyRoutes(Routes &routes);
