#pragma once

#include "domain/models/requests/create_invoice_request.h"
#include "domain/models/requests/generate_template_request.h"
#include "domain/models/states/new_invoice_state_model.h"

#include <functional>

class QObject;

// What the payment dialog, its form and its method views use of the state
// holder of the page that opened them: the document being paid, the events
// they post and the states they follow. They keep no holder of their own.
class PaymentHolder {
public:
    // The state just emitted, as far as the payment views react to it.
    enum class Signal {
        Plain,
        CheckingPayments, // a payment or a re-read is under way
        CheckPayments,    // a payment was recorded: the method view reads the state again
        Paid,             // a payment was recorded: the form reads the state again
        DisableExit,      // the invoice exists: the dialog can no longer be closed
        InvoicePayments,  // nothing is due: the form shows the history
        Other,
    };

    virtual ~PaymentHolder() = default;

    // The document as the holder keeps it now; its invoiceHeaderId is set once
    // the first payment has created the invoice.
    virtual const NewInvoiceStateModel &document() const = 0;
    // The signal of the current state.
    virtual Signal current() const = 0;

    // Records one payment (the first creates the invoice).
    virtual void pay(const CreateInvoiceRequest &request) = 0;
    // Nothing is due any more: the holder answers with InvoicePayments.
    virtual void showPayments() = 0;
    // Prints the invoice and shows the document.
    virtual void print(const GenerateTemplateRequest &request) = 0;
    // A method view's own re-read of the payment state: CheckingPayments while
    // it runs, the plain state after it.
    virtual void setChecking(bool checking) = 0;

    // Calls `react` with the signal of every state emitted while `context` lives.
    virtual void onChange(QObject *context, std::function<void(Signal)> react) = 0;
};
