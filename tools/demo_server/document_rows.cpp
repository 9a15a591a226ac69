/*
 * Turns stored documents into the JSON shapes a client reads: a short row for lists and a fuller
 * view with payments. One code serves several kinds of document, because the members numberKey,
 * headerKey, type, viewKeys and linkKey say where each kind keeps its data and how its answer is
 * named. The stored objects are read and left as they are, except by markSentToSri, which changes
 * the object it is given.
 */
#include "document_rows.h"

#include "records.h"
#include "store.h"
#include "voucher_pictures.h"

#include <QJsonArray>

namespace {
QJsonValue field(const QJsonObject &row, const QString &key) {
    return row.value(key);
}

QJsonValue field(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key));
}
} // namespace

QJsonObject DocumentRows::listRow(const Store &store, const QJsonObject &stored) const {
    // The number goes out as "invoiceNumber" whatever the kind of document; numberKey tells where
    // it is stored.
    const QJsonObject header{
        {QStringLiteral("id"), field(stored, "id").toInteger()},
        {QStringLiteral("companyId"), field(store.company(), "id").toInteger()},
        {QStringLiteral("userId"), field(stored, "userId").toString()},
        {QStringLiteral("clientId"), field(stored, "clientId").toInteger()},
        {QStringLiteral("invoiceNumber"), field(stored, numberKey).toString()},
        {QStringLiteral("total"), field(stored, "total").toDouble()},
        {QStringLiteral("discountTotal"), field(stored, "discountTotal").toDouble()},
        {QStringLiteral("taxTotal"), field(stored, "taxTotal").toDouble()},
        {QStringLiteral("subtotal"), field(stored, "subtotal").toDouble()},
        {QStringLiteral("comment"), Records::textOrNull(field(stored, "comment"))},
        {QStringLiteral("state"), field(stored, "state").toString()},
        {QStringLiteral("createdAt"), field(stored, "createdAt").toString()},
        {QStringLiteral("type"), type},
    };
    // The name and RUC come from the client object inside the document, not from a lookup by
    // clientId.
    const QJsonObject client = field(stored, "client").toObject();
    return {
        {headerKey, header},
        {QStringLiteral("clientId"), field(stored, "clientId").toInteger()},
        {QStringLiteral("clientName"), field(client, "name").toString()},
        {QStringLiteral("clientRuc"), field(client, "ruc").toString()},
        {QStringLiteral("sendToERP"), field(stored, "sendToERP").toBool()},
        {QStringLiteral("sendToSRI"), field(stored, "sendToSRI").toBool()},
        {QStringLiteral("authorizedSRI"), field(stored, "authorizedSRI").toBool()},
        {QStringLiteral("errorSRI"), field(stored, "errorSRI").toBool()},
        {QStringLiteral("errorErp"), Records::textOrNull(field(stored, "errorErp"))},
    };
}

QJsonObject DocumentRows::view(const Store &store, const QJsonObject &stored,
                               const QString &paymentsTable, const QString &origin) const {
    QJsonObject answer;
    // Inserting an undefined value into a QJsonObject leaves the key out, so a field the document
    // lacks is absent from the answer rather than null.
    for (const QString &key : viewKeys)
        answer.insert(key, field(stored, key));
    QJsonArray payments;
    const qint64 id = field(stored, "id").toInteger();
    // Goes through the whole payments table and keeps the rows whose linkKey holds this document's
    // id. With no match the answer still carries an empty list.
    for (const QJsonObject &payment : store.rows(paymentsTable)) {
        if (field(payment, linkKey).toInteger() == id)
            payments.append(VoucherPictures::shown(payment, origin));
    }
    answer.insert(QStringLiteral("payments"), payments);
    return answer;
}

// Sets the three flags together so that listRow shows the document as sent, authorized and without
// error. Nothing is sent or saved here: the caller has to write the object back to the store.
void DocumentRows::markSentToSri(QJsonObject &stored) {
    stored.insert(QStringLiteral("sendToSRI"), true);
    stored.insert(QStringLiteral("authorizedSRI"), true);
    stored.insert(QStringLiteral("errorSRI"), false);
}
