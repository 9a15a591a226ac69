#pragma once

#include "resources/routes.h"

// The company, the users' warehouses, the server address and the company's
// parameters (brands, units, tax types, seller labels, credit cards...).
namespace company {

Reply usersWarehouses(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply uploadSignature(const Resources &r, const Call &call);
Reply clearTransactions(const Resources &r, const Call &call);
Reply picture(const Resources &r, const Call &call);
Reply erpPull(const Resources &r, const Call &call);
Reply updateApiUrl(const Resources &r, const Call &call);
Reply parameters(const Resources &r, const Call &call);
Reply searchParameters(const Resources &r, const Call &call);
Reply sellerLabels(const Resources &r, const Call &call);
Reply creditCards(const Resources &r, const Call &call);
Reply checkOrderNumber(const Resources &r, const Call &call);

} // namespace company
