/*
 * Reads the payment type from a request body and refuses unlisted ones.
 */
#include "resources/payments/payment_types.h"

#include "http/fields.h"
#include "http/refusal.h"

namespace PaymentTypes {

QString of(const Fields &body) {
    const QString type = body.text("paymentType", 20);
    // The comparison is case-sensitive: "Cash" passes, "cash" is refused.
    if (!all.contains(type))
        throw Refusal::badInput(QStringLiteral("\"paymentType\" must be one of %1.")
                                    .arg(all.join(QStringLiteral(", "))));
    return type;
}

} // namespace PaymentTypes
