#pragma once

#include "records/invoices/invoice_tax_detail_model.h"

#include <QList>
#include <QString>

// One line of an invoice, as the server computed it.
struct InvoiceDetailModel {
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
    QList<InvoiceTaxDetailModel> invoiceTaxDetails; // required, unlike an order line's
    double price = 0;

    static InvoiceDetailModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const InvoiceDetailModel &) const = default;
};
