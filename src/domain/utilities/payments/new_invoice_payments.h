#pragma once

#include "domain/blocs/new_invoice/new_invoice_bloc.h"
#include "domain/utilities/payments/editor_payments.h"
#include "domain/utilities/payments/invoice_payment_holder.h"

// The names of a new-invoice page's state holder that its payments use.
struct NewInvoicePaymentNames {
    using Holder = InvoicePaymentHolder;
    using Bloc = NewInvoiceBloc;
    using Document = NewInvoiceStateModel;
    using Request = CreateInvoiceRequest;
    using Plain = NewInvoiceStates;
    using CheckingPayments = new_invoice::CheckingPayments;
    using CheckPayments = new_invoice::CheckPayments;
    using Paid = new_invoice::Paid;
    using DisableExit = new_invoice::DisableExit;
    using Payments = new_invoice::InvoicePayments;
    using Pay = new_invoice::CreateInvoiceEvent;
    using ShowPayments = new_invoice::InvoicePaymentsEvent;
    using Print = new_invoice::GenerateInvoiceEvent;
};

// The payment dialog's view of a new-invoice page's state holder.
using NewInvoicePayments = EditorPayments<NewInvoicePaymentNames>;
