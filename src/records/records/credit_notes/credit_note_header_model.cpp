#include "records/credit_notes/credit_note_header_model.h"

CreditNoteHeaderModel CreditNoteHeaderModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<qint64>("companyId"),
            json.required<QString>("userId"),
            json.required<qint64>("clientId"),
            json.optional<ClientModel>("client"),
            json.optional<qint64>("invoiceHeaderId"),
            json.required<QString>("invoiceNumber"),
            json.required<double>("total"),
            json.required<double>("discountTotal"),
            json.required<double>("taxTotal"),
            json.required<double>("subtotal"),
            json.optional<QString>("comment"),
            json.required<QString>("state"),
            json.required<QDateTime>("createdAt"),
            json.optional<QList<CreditNoteDetailModel>>("creditNoteDetails")};
}
