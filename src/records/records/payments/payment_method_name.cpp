/*
 * Puts a payment's method into words, adding the card's name when the payment refers to a card
 * that the given list can name.
 */
#include "records/payments/payment_method_name.h"

#include "platform/localization/i18n.h"
#include "records/shared/server_value_text.h"

bool PaymentMethodName::namesACard(const PaymentModel &payment) {
    // The id is tested for presence before it is read, and an id of 0 counts as no card.
    return payment.paymentType == QLatin1String("CreditCard") && payment.paymentTypeId &&
           *payment.paymentTypeId != 0;
}

QString PaymentMethodName::of(const PaymentModel &payment, const QList<ParameterModel> &cards) {
    const QString type = ServerValueText::paymentType(payment.paymentType.value_or(QString()));
    if (!namesACard(payment))
        return type;
    // namesACard has made sure that paymentTypeId holds a value, so it can be dereferenced here;
    // an unlisted card or one without a name falls through to the plain type.
    for (const ParameterModel &card : cards) {
        if (card.id == *payment.paymentTypeId && !card.name.isEmpty())
            return i18n(QStringLiteral("card_payment"), {type, card.name});
    }
    return type;
}
