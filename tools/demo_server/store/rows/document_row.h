#pragma once

#include "store/stored_row.h"

// An invoice ("invoices") or a credit note ("creditNotes") as stored: its
// client and lines as they were when it was made, and its figures in cents.
// A credit note also names the invoice it was made from.
class DocumentRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString userId() const { return text("userId"); }
    qint64 clientId() const { return integer("clientId"); }
    QJsonObject client() const { return object("client"); }
    QString state() const { return text("state"); }
    QString createdAt() const { return text("createdAt"); }
    QString comment() const { return text("comment"); }
    // The lines as the document shows them: product record, quantity, price,
    // discount and the line's total in cents.
    QJsonArray products() const { return list("products"); }

    Money total() const { return amount("total"); }
    Money subtotal() const { return amount("subtotal"); }
    Money discountTotal() const { return amount("discountTotal"); }
    Money taxTotal() const { return amount("taxTotal"); }

    QString invoiceNumber() const { return text("invoiceNumber"); }
    QString invoiceDate() const { return text("invoiceDate"); }
    QString creditNoteNumber() const { return text("creditNoteNumber"); }
    QString creditNoteDate() const { return text("creditNoteDate"); }
    qint64 invoiceHeaderId() const { return integer("invoiceHeaderId"); }
};

// One line of a stored invoice or credit note as the document shows it: the
// product record as it was billed (with its taxes), the quantity, the price,
// the discount and the line's total in cents.
class DocumentLineRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QJsonObject product() const { return object("product"); }
    qint64 productId() const { return StoredRow(product()).id(); }
    // The product's taxes as billed: link records, each with its "tax" (TaxRow).
    QJsonArray taxes() const { return StoredRow(product()).list("taxes"); }
    double quantity() const { return number("quantity"); }
    double price() const { return number("price"); }
    double discountPercent() const { return number("discountPercent"); }
    Money total() const { return amount("total"); }
};
