/*
 * Describes credit notes by a short Row and lays its values over the full sample row of
 * SampleDocuments. json() does the overlay, and both model() and page() go through it, so decoded
 * records and page texts agree for the same Row. prepared() stands apart and joins encoded records
 * into one text.
 */
#include "sample_credit_notes.h"

#include "sample_answers.h"
#include "sample_documents.h"
#include "sample_orders.h"

#include "platform/json/json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SampleCreditNotes {

QJsonObject json(const Row &row) {
    QJsonObject json = SampleDocuments::creditNoteRow();
    // toObject() gives a copy, so the changed header has to be inserted again below or the row
    // would keep the sample's values.
    QJsonObject header = json.value("creditNote").toObject();
    header.insert("id", row.id);
    header.insert("invoiceNumber", row.number);
    header.insert("state", row.state);
    header.insert("total", row.total);
    json.insert("creditNote", header);
    json.insert("clientName", QStringLiteral("Cliente %1").arg(row.id));
    json.insert("sendToSRI", row.sendToSRI);
    json.insert("authorizedSRI", row.authorizedSRI);
    json.insert("errorSRI", row.errorSRI);
    // Without a report the key stays, with a null value.
    json.insert("errorErp", row.errorErp ? QJsonValue(*row.errorErp) : QJsonValue());
    return json;
}

CreditNoteModel model(const Row &row) {
    return SampleAnswers::decoded<CreditNoteModel>(
        QJsonDocument(json(row)).toJson(QJsonDocument::Compact));
}

QList<Row> described() {
    return {{.id = 31, .number = "001-003-000031"},
            {.id = 32, .number = "001-003-000032", .state = "Invalidated"},
            {.id = 33, .number = "001-003-000033", .errorErp = QStringLiteral("Sin conexión")}};
}

QList<CreditNoteModel> rows() {
    QList<CreditNoteModel> models;
    // The range is evaluated before the loop variable comes into scope, so described() still calls
    // the function here.
    for (const Row &described : described())
        models << model(described);
    return models;
}

QByteArray page(const QList<Row> &rows, const PaginationMetadataModel &metadata) {
    QJsonArray list;
    for (const Row &row : rows)
        list.append(json(row));
    return SampleAnswers::page("creditNotes", list, metadata);
}

QByteArray prepared(qint64 invoiceId, const QList<OrderProductModel> &lines) {
    const QByteArray id = QByteArray::number(invoiceId);
    // The id is written twice, as a number and as the end of the invoice number. Id 88 gives
    // "001-002-000088"; only a two-digit id yields six digits in that last part.
    return "{\"id\":" + id + ",\"client\":" + Json::encode(SampleOrders::lucia()) +
           ",\"products\":" + Json::encode(lines) +
           ",\"state\":\"Created\",\"comment\":\"Devolución\",\"sellers\":" +
           Json::encode(QList<SellerModel>{SampleOrders::seller(7, "Ana")}) +
           ",\"invoiceNumber\":\"001-002-0000" + id +
           "\",\"invoiceDate\":" + Json::encode(invoiceDate) +
           ",\"pricesList\":" + Json::encode(SampleOrders::breadRanges()) + "}";
}

} // namespace SampleCreditNotes
