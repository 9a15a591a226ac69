/*
 * Builds the blank payment that paymentStateOf and refundStateOf start from.
 */
#include "resources/payments/payment_state.h"

#include "store/store.h"
#include "store/stored_row.h"

namespace PaymentState {

QJsonObject none(const Store &store, const QJsonValue &invoiceNumber) {
    // "total", "valuePaid", "due" and "invoiceHeaderId" are not set here: both callers insert them
    // after reading the payments, so they are present even when nothing has been paid.
    return {
        {QStringLiteral("id"), 0},
        {QStringLiteral("companyId"), StoredRow(store.company()).id()},
        {QStringLiteral("orderHeaderId"), QJsonValue::Null},
        {QStringLiteral("orderNumber"), QString()},
        {QStringLiteral("reference"), QString()},
        {QStringLiteral("paymentType"), QString()},
        {QStringLiteral("photo"), QString()},
        {QStringLiteral("invoiceNumber"), invoiceNumber},
        {QStringLiteral("documentNumber"), QString()},
        {QStringLiteral("paymentTypeId"), QJsonValue::Null},
        {QStringLiteral("authorizationNumber"), QJsonValue::Null},
    };
}

} // namespace PaymentState
