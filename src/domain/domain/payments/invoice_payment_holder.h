#pragma once

#include "domain/payments/payment_holder.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/new_invoice_state_model.h"

class CurrentUserData;

// The payment views' holder for a new invoice: the figures come from the
// invoice being made and each payment goes out as a CreateInvoiceRequest.
class InvoicePaymentHolder : public PaymentHolder {
public:
    // Every payment names the invoice number stored with `user`, the
    // signed-in user in memory.
    explicit InvoicePaymentHolder(const CurrentUserData &user)
        : _user(user) {}

    // The invoice as the holder keeps it now; its invoiceHeaderId is set once
    // the first payment has created the invoice.
    virtual const NewInvoiceStateModel &document() const = 0;
    // Records one payment (the first creates the invoice).
    virtual void pay(const CreateInvoiceRequest &request) = 0;

    PaymentKind kind() const override { return PaymentKind::invoice(); }
    double total() const override;
    std::optional<qint64> createdId() const override { return document().invoiceHeaderId; }
    std::optional<QString> refusal(const PaymentEntry &entry) const override;
    void send(const PaymentEntry &entry) override;

private:
    PaymentAttempt attempt(const PaymentEntry &entry) const;

    const CurrentUserData &_user;
};
