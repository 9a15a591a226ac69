#include "records/credit_notes/view_credit_note_state_model.h"

#include "records/documents/document_bytes.h"

ViewCreditNoteStateModel ViewCreditNoteStateModel::empty() {
    ViewCreditNoteStateModel model;
    model.invoiceNumber = QString();
    model.creditNoteNumber = QString();
    return model;
}

ViewCreditNoteStateModel ViewCreditNoteStateModel::withoutDocument() const {
    ViewCreditNoteStateModel copy = *this;
    copy.pdfFile.reset();
    copy.fileName.reset();
    return copy;
}

ViewCreditNoteStateModel ViewCreditNoteStateModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<ClientModel>("client"),
            json.required<QList<OrderProductModel>>("products"),
            json.required<QString>("state"),
            json.optional<QString>("comment"),
            json.optional<SellerModel>("seller"),
            json.optional<SellerModel>("secondSeller"),
            json.required<QList<PaymentModel>>("payments"),
            json.optional<QString>("invoiceNumber"),
            json.optional<QDateTime>("invoiceDate"),
            json.optional<QString>("creditNoteNumber"),
            json.optional<QDateTime>("creditNoteDate"),
            noDocumentIn(json),
            json.optional<QString>("fileName"),
            json.optional<QList<ProductPricesListModel>>("pricesList")};
}
