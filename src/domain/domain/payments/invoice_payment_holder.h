#pragma once

#include "domain/payments/billed_payment_holder.h"
#include "records/invoices/invoice_kind.h"

class CurrentUserData;

// The payment views' holder for a new invoice: each payment goes out as a
// CreateInvoiceRequest.
class InvoicePaymentHolder : public BilledPaymentHolder<InvoiceKind> {
public:
    // Every payment names the invoice number stored with `user`, the
    // signed-in user in memory.
    explicit InvoicePaymentHolder(const CurrentUserData &user)
        : _user(user) {}

    PaymentKind kind() const override { return PaymentKind::invoice(); }

protected:
    PaymentAttempt attempt(const PaymentEntry &entry) const override;

private:
    const CurrentUserData &_user;
};
