#include "domain/payments/refund_holder.h"

#include "records/payments/refund_request.h"

double RefundHolder::total() const {
    return PaymentFigures::documentTotal(document().products.toList(), document().client.discount);
}

std::optional<QString> RefundHolder::refusal(const PaymentEntry &entry) const {
    const RefundAttempt made = RefundRequest::build(entry, document());
    return made.request ? std::nullopt : std::optional<QString>(made.refusal);
}

void RefundHolder::send(const PaymentEntry &entry) {
    if (const RefundAttempt made = RefundRequest::build(entry, document()); made.request)
        pay(*made.request);
}
