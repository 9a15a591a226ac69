#include "domain/payments/invoice_payment_holder.h"

#include "domain/account/current_user_data.h"

namespace {
// The invoice number stored with the signed-in user, which every payment names.
std::optional<QString> userInvoiceNumber(const CurrentUserData &user) {
    const QString number = user.get().user.invoiceNumber;
    return number.isEmpty() ? std::nullopt : std::optional<QString>(number);
}
} // namespace

PaymentAttempt InvoicePaymentHolder::attempt(const PaymentEntry &entry) const {
    return PaymentRequest::build(entry.method, document(), entry.figures, entry.amountText,
                                 entry.details, userInvoiceNumber(_user));
}
