#pragma once

#include "resources/routes.h"

// Payments of invoices and refunds of credit notes, and their vouchers' pictures.
namespace payments {

Reply paymentState(const Resources &r, const Call &call);
Reply lastPayments(const Resources &r, const Call &call);
Reply refund(const Resources &r, const Call &call);
Reply refundState(const Resources &r, const Call &call);
Reply lastRefunds(const Resources &r, const Call &call);
Reply voucherPicture(const Resources &r, const Call &call);
Reply refundPicture(const Resources &r, const Call &call);

} // namespace payments

// Adds this folder's routes to the server's table.
void addPaymentsRoutes(Routes &routes);
