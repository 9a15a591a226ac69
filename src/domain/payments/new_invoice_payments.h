#pragma once

#include "domain/invoices/new_invoice_bloc.h"
#include "domain/payments/editor_payments.h"
#include "domain/payments/invoice_payment_holder.h"

// The names of a new-invoice page's state holder that its payments use.
struct NewInvoicePaymentNames : new_invoice::DocumentStates {
    using Holder = InvoicePaymentHolder;
    using Bloc = NewInvoiceBloc;
    using Document = NewInvoiceStateModel;
    using Request = CreateInvoiceRequest;
    using Plain = NewInvoiceStates;
    using Pay = new_invoice::CreateInvoiceEvent;
    using ShowPayments = new_invoice::InvoicePaymentsEvent;
    using Print = new_invoice::GenerateInvoiceEvent;
};

// The payment dialog's view of a new-invoice page's state holder.
using NewInvoicePayments = EditorPayments<NewInvoicePaymentNames>;
