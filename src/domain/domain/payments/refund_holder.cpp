/*
 * Builds the refund attempt from the entered payment and the holder's own document.
 */
#include "domain/payments/refund_holder.h"

RefundAttempt RefundHolder::attempt(const PaymentEntry &entry) const {
    return RefundRequest::build(entry, document());
}
