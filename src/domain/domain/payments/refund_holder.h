#pragma once

#include "domain/payments/payment_holder.h"
#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/new_credit_note_state_model.h"

// The payment views' holder for a new credit note being refunded: the figures
// come from the credit note being made and each refund goes out as a
// CreateCreditNoteRequest.
class RefundHolder : public PaymentHolder {
public:
    // The credit note as the holder keeps it now; its invoiceHeaderId is set
    // once the first refund has created the credit note.
    virtual const NewCreditNoteStateModel &document() const = 0;
    // Records one refund (the first creates the credit note).
    virtual void pay(const CreateCreditNoteRequest &request) = 0;

    PaymentKind kind() const override { return PaymentKind::refund(); }
    double total() const override;
    std::optional<qint64> createdId() const override { return document().invoiceHeaderId; }
    std::optional<QString> refusal(const PaymentEntry &entry) const override;
    void send(const PaymentEntry &entry) override;
};
