#include "records/invoices/payment_model.h"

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
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.optional<qint64>("orderHeaderId"),
            json.required<QString>("orderNumber"),
            json.required<double>("total"),
            json.optional<QString>("reference"),
            json.optional<QString>("paymentType"),
            json.optional<QString>("photo"),
            json.optional<double>("valuePaid"),
            json.optional<double>("due"),
            json.required<QString>("invoiceNumber"),
            json.required<QString>("documentNumber"),
            json.required<qint64>("invoiceHeaderId"),
            json.optional<qint64>("paymentTypeId"),
            json.optional<QString>("authorizationNumber")};
}

void PaymentModel::toJson(JsonWriter &json) const {
    json.write("id", id)
        .write("companyId", companyId)
        .write("orderHeaderId", orderHeaderId)
        .write("orderNumber", orderNumber)
        .write("total", total)
        .write("reference", reference)
        .write("paymentType", paymentType)
        .write("photo", photo)
        .write("valuePaid", valuePaid)
        .write("due", due)
        .write("invoiceNumber", invoiceNumber)
        .write("documentNumber", documentNumber)
        .write("invoiceHeaderId", invoiceHeaderId)
        .write("paymentTypeId", paymentTypeId)
        .write("authorizationNumber", authorizationNumber);
}
