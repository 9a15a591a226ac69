#pragma once

#include "records/credit_notes/credit_note_tax_detail_model.h"

#include <QList>
#include <QString>

// One line of a credit note. The server names its header under the invoice
// line's key "invoiceHeaderId".
struct CreditNoteDetailModel {
    qint64 id = 0;
    qint64 companyId = 0;
    qint64 invoiceHeaderId = 0;
    qint64 productId = 0;
    double quantity = 0; // quantity returned
    double total = 0;
    double discountTotal = 0;
    double taxTotal = 0;
    double subtotal = 0;
    QString warehouseCode;                                // the warehouse the product returns to
    QList<CreditNoteTaxDetailModel> creditNoteTaxDetails; // required
    double price = 0;

    static CreditNoteDetailModel fromJson(const JsonReader &json);
    bool operator==(const CreditNoteDetailModel &) const = default;
};
