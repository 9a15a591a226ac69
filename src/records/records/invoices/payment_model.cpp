/*
 * Maps a payment to and from JSON through one table of keys and members. Reading and writing share
 * that table, so a key changed there changes in both directions.
 */
#include "records/invoices/payment_model.h"

#include "platform/json/json_fields.h"

namespace {
// The optional entries are the ones whose members are std::optional; plain members use required.
const JsonFields fields{
    JsonField::required("id", &PaymentModel::id),
    JsonField::required("companyId", &PaymentModel::companyId),
    JsonField::optional("orderHeaderId", &PaymentModel::orderHeaderId),
    JsonField::required("orderNumber", &PaymentModel::orderNumber),
    JsonField::required("total", &PaymentModel::total),
    JsonField::optional("reference", &PaymentModel::reference),
    JsonField::optional("paymentType", &PaymentModel::paymentType),
    JsonField::optional("photo", &PaymentModel::photo),
    JsonField::optional("valuePaid", &PaymentModel::valuePaid),
    JsonField::optional("due", &PaymentModel::due),
    JsonField::required("invoiceNumber", &PaymentModel::invoiceNumber),
    JsonField::required("documentNumber", &PaymentModel::documentNumber),
    JsonField::required("invoiceHeaderId", &PaymentModel::invoiceHeaderId),
    JsonField::optional("paymentTypeId", &PaymentModel::paymentTypeId),
    JsonField::optional("authorizationNumber", &PaymentModel::authorizationNumber),
};
} // namespace

// Only the std::optional members need setting, as the others already default to zero or empty. The
// result does not equal a default PaymentModel, because equality tells an optional holding 0 from
// one holding nothing.
PaymentModel PaymentModel::zero() {
    PaymentModel payment;
    payment.orderHeaderId = 0;
    payment.reference = payment.paymentType = payment.photo = QString();
    payment.valuePaid = payment.due = 0.0;
    payment.paymentTypeId = 0;
    payment.authorizationNumber = QString();
    return payment;
}

PaymentModel PaymentModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void PaymentModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
