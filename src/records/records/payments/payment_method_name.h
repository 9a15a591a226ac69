#pragma once

#include "contract/parameters/parameter_model.h"
#include "records/invoices/payment_model.h"

#include <QList>
#include <QString>

// How a payment's method reads: its type in the user's words, and for a card
// the card that was chosen ("Credit card (Visa)"), when the company's cards
// `cards` name it; otherwise the type alone.
namespace PaymentMethodName {
QString of(const PaymentModel &payment, const QList<ParameterModel> &cards);
// Whether a payment names a card, which only the company's cards tell.
bool namesACard(const PaymentModel &payment);
} // namespace PaymentMethodName
