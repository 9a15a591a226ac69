#pragma once

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "domain/payments/editor_payments.h"
#include "domain/payments/refund_holder.h"

// The names of a new-credit-note page's state holder that its refunds use.
struct NewCreditNotePaymentNames : new_credit_note::DocumentStates {
    using Holder = RefundHolder;
    using Bloc = NewCreditNoteBloc;
    using Document = NewCreditNoteStateModel;
    using Request = CreateCreditNoteRequest;
    using Plain = NewCreditNoteStates;
    using Pay = new_credit_note::CreateCreditNoteEvent;
    using ShowPayments = new_credit_note::CreditNotePaymentsEvent;
    using Print = new_credit_note::GenerateCreditNoteEvent;
};

// The refund dialog's view of a new-credit-note page's state holder.
using NewCreditNotePayments = EditorPayments<NewCreditNotePaymentNames>;
