#pragma once

#include "domain/payments/billed_payment_holder.h"
#include "records/credit_notes/credit_note_kind.h"
#include "records/payments/refund_request.h"

// The payment views' holder for a new credit note being refunded: each
// refund goes out as a CreateCreditNoteRequest.
class RefundHolder : public BilledPaymentHolder<CreditNoteKind> {
public:
    PaymentKind kind() const override { return PaymentKind::refund(); }

protected:
    RefundAttempt attempt(const PaymentEntry &entry) const override;
};
