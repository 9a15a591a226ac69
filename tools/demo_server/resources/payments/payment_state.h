#pragma once

#include <QJsonObject>
#include <QJsonValue>

class Store;

// What has been paid on an invoice (or refunded on a credit note) is answered
// in the shape of one payment. Before any payment is read into it, the shape
// holds no way, no reference and no voucher, under the document's
// `invoiceNumber`.
namespace PaymentState {

QJsonObject none(const Store &store, const QJsonValue &invoiceNumber);

} // namespace PaymentState
