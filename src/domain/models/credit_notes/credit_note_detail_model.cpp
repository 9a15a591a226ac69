#include "domain/models/credit_notes/credit_note_detail_model.h"

CreditNoteDetailModel CreditNoteDetailModel::fromJson(const JsonReader &json) {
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
            json.required<QList<CreditNoteTaxDetailModel>>("creditNoteTaxDetails"),
            json.required<double>("price")};
}
