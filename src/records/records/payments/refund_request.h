#pragma once

#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/payments/payment_request.h"

#include <QString>

#include <optional>

// One refund of a new credit note.
using RefundAttempt = RequestAttempt<CreateCreditNoteRequest>;

// Builds the request of one refund of the new credit note `document`. A refund
// pays out the whole amount still to refund, which `entry.figures.due` holds
// in cents.
class RefundRequest {
public:
    // The request, or a refusal: no method or no card chosen, or an amount
    // that is not a number above 0. A missing transfer, check or authorization
    // number is shown under its field but does not hold the refund.
    static RefundAttempt build(const PaymentEntry &entry, const NewCreditNoteStateModel &document);
};
