#pragma once

#include "domain/payments/payment_holder.h"
#include "records/payments/payment_figures.h"
#include "records/payments/payment_request.h"

#include <optional>

// The payment views' holder for a billed document being made, of `Kind` (an
// invoice being paid, a credit note being refunded): the figures come from
// the document, each payment goes out as the kind's request, and the first
// one's answer names the document created.
template <typename Kind> class BilledPaymentHolder : public PaymentHolder {
public:
    using Document = typename Kind::Draft;
    using Request = typename Kind::Request;

    // The document as the holder keeps it now; its invoiceHeaderId is set
    // once the first payment has created it.
    virtual const Document &document() const = 0;
    // Records one payment (the first creates the document).
    virtual void pay(const Request &request) = 0;

    double total() const override {
        return PaymentFigures::documentTotal(document().products.toList(),
                                             document().client.discount);
    }
    std::optional<qint64> createdId() const override { return document().invoiceHeaderId; }
    std::optional<QString> refusal(const PaymentEntry &entry) const override {
        const RequestAttempt<Request> made = attempt(entry);
        return made.request ? std::nullopt : std::optional<QString>(made.refusal);
    }
    void send(const PaymentEntry &entry) override {
        if (const RequestAttempt<Request> made = attempt(entry); made.request)
            pay(*made.request);
    }

protected:
    // The request `entry` makes of the document, or why it makes none.
    virtual RequestAttempt<Request> attempt(const PaymentEntry &entry) const = 0;
};
