#pragma once

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "domain/payments/editor_payments.h"
#include "domain/payments/refund_holder.h"

// The refund dialog's view of a new-credit-note page's state holder.
using NewCreditNotePayments = EditorPayments<NewCreditNoteBloc, RefundHolder>;
