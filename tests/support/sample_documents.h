#pragma once

#include <QJsonObject>

// Server answers for the order, invoice, credit-note and payment records, every
// key present; bend them with the helpers of sample_records.h.
namespace SampleDocuments {

QJsonObject seller(int id = 4);
QJsonObject client(); // with its first seller
QJsonObject orderTax();
QJsonObject orderLine();   // with its tax and product
QJsonObject orderHeader(); // with client, one line and both sellers
QJsonObject orderRow();
QJsonObject payment(); // a card payment of 30 on a total of 50
QJsonObject invoiceLine();
QJsonObject invoiceHeader(); // with client, one line and one payment
QJsonObject invoiceRow();
QJsonObject creditNoteLine();
QJsonObject creditNoteHeader(); // with client and one line
QJsonObject creditNoteRow();

} // namespace SampleDocuments
