#include "records/credit_notes/new_credit_note_state_model.h"

#include "records/documents/document_bytes.h"

NewCreditNoteStateModel NewCreditNoteStateModel::fromJson(const JsonReader &json) {
    return {json.optional<qint64>("id"),
            json.required<ClientModel>("client"),
            json.required<QList<OrderProductModel>>("products"),
            json.required<QString>("state"),
            json.optional<QString>("comment"),
            json.required<QList<SellerModel>>("sellers"),
            json.required<QString>("invoiceNumber"),
            json.optional<qint64>("invoiceHeaderId"),
            json.optional<QDateTime>("invoiceDate"),
            noDocumentIn(json),
            json.optional<QString>("fileName"),
            json.optional<QList<ProductPricesListModel>>("pricesList")};
}
