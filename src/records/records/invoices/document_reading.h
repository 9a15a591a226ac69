#pragma once

#include "platform/json/json_record.h"

#include <QList>
#include <QString>

#include <string_view>

// The readers that invoices and credit notes share: the server writes their
// list rows and their lines alike but for the names of a header or a tax list.
// Each reads in the member order of the record it makes.

// A row of a document list: the document's header under `headerKey`, then the
// client and where the document was sent.
template <typename Row, typename Header>
Row readDocumentRow(const JsonReader &json, std::string_view headerKey) {
    return {json.required<Header>(headerKey),     json.required<qint64>("clientId"),
            json.required<QString>("clientName"), json.required<QString>("clientRuc"),
            json.required<bool>("sendToERP"),     json.required<bool>("sendToSRI"),
            json.required<bool>("authorizedSRI"), json.required<bool>("errorSRI"),
            json.optional<QString>("errorErp")};
}

// A line of a stored document, its taxes under `taxesKey`.
template <typename Line, typename TaxDetail>
Line readDocumentLine(const JsonReader &json, std::string_view taxesKey) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<qint64>("invoiceHeaderId"),
            json.required<qint64>("productId"),
            json.required<double>("quantity"),
            json.required<double>("total"),
            json.required<double>("discountTotal"),
            json.required<double>("taxTotal"),
            json.required<double>("subtotal"),
            json.required<QString>("warehouseCode"),
            json.required<QList<TaxDetail>>(taxesKey),
            json.required<double>("price")};
}
