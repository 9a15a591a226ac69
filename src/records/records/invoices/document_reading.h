#pragma once

#include "platform/json/json_record.h"

#include <QList>
#include <QString>

#include <string_view>

// The reader that invoices and credit notes share: the server writes their
// lines alike but for the name of the tax list. It reads in the member order
// of the record it makes.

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
