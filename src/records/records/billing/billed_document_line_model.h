#pragma once

#include "platform/json/json_fields.h"
#include "platform/json/json_key.h"
#include "platform/json/json_record.h"
#include "records/invoices/invoice_tax_detail_model.h"

#include <QList>
#include <QString>

// One line of a stored billed document (an invoice, a credit note), as the
// server computed it. The server writes the lines of both kinds alike, the
// header under the invoice line's key "invoiceHeaderId" and the line's taxes
// under `taxesKey`; a credit note's quantity is the quantity returned and its
// warehouse the one the product returns to.
template <JsonKey taxesKey> struct BilledDocumentLineModel {
    qint64 id = 0;
    qint64 companyId = 0;
    qint64 invoiceHeaderId = 0;
    qint64 productId = 0;
    double quantity = 0;
    double total = 0;
    double discountTotal = 0;
    double taxTotal = 0;
    double subtotal = 0;
    QString warehouseCode;
    QList<InvoiceTaxDetailModel> taxDetails; // required, unlike an order line's
    double price = 0;

    static BilledDocumentLineModel fromJson(const JsonReader &json) { return fields.read(json); }
    void toJson(JsonWriter &json) const { fields.write(json, *this); }

    bool operator==(const BilledDocumentLineModel &) const = default;

private:
    using Line = BilledDocumentLineModel;
    static inline const JsonFields fields{
        JsonField::required("id", &Line::id),
        JsonField::required("companyId", &Line::companyId),
        JsonField::required("invoiceHeaderId", &Line::invoiceHeaderId),
        JsonField::required("productId", &Line::productId),
        JsonField::required("quantity", &Line::quantity),
        JsonField::required("total", &Line::total),
        JsonField::required("discountTotal", &Line::discountTotal),
        JsonField::required("taxTotal", &Line::taxTotal),
        JsonField::required("subtotal", &Line::subtotal),
        JsonField::required("warehouseCode", &Line::warehouseCode),
        JsonField::required(taxesKey.text, &Line::taxDetails),
        JsonField::required("price", &Line::price),
    };
};
