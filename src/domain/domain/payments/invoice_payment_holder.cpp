#include "domain/payments/invoice_payment_holder.h"

#include "domain/account/current_user_data.h"

namespace {
// The invoice number stored with the signed-in user, which every payment names.
std::optional<QString> userInvoiceNumber(const CurrentUserData &user) {
    const QString number = user.get().user.invoiceNumber;
    return number.isEmpty() ? std::nullopt : std::optional<QString>(number);
}
} // namespace

double InvoicePaymentHolder::total() const {
    return PaymentFigures::documentTotal(document().products.toList(), document().client.discount);
}

PaymentAttempt InvoicePaymentHolder::attempt(const PaymentEntry &entry) const {
    return PaymentRequest::build(entry.method, document(), entry.figures, entry.amountText,
                                 entry.details, userInvoiceNumber(_user));
}

std::optional<QString> InvoicePaymentHolder::refusal(const PaymentEntry &entry) const {
    const PaymentAttempt made = attempt(entry);
    return made.request ? std::nullopt : std::optional<QString>(made.refusal);
}

void InvoicePaymentHolder::send(const PaymentEntry &entry) {
    if (const PaymentAttempt made = attempt(entry); made.request)
        pay(*made.request);
}
