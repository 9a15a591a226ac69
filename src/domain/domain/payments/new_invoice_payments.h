#pragma once

#include "domain/invoices/new_invoice_bloc.h"
#include "domain/payments/editor_payments.h"
#include "domain/payments/invoice_payment_holder.h"

// The payment dialog's view of a new-invoice page's state holder.
using NewInvoicePayments = EditorPayments<NewInvoiceBloc, InvoicePaymentHolder>;
