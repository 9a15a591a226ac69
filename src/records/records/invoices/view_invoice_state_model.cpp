#include "records/invoices/view_invoice_state_model.h"

#include "records/documents/document_bytes.h"

ViewInvoiceStateModel ViewInvoiceStateModel::withoutDocument() const {
    ViewInvoiceStateModel copy = *this;
    copy.pdfFile.reset();
    copy.fileName.reset();
    return copy;
}

ViewInvoiceStateModel ViewInvoiceStateModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<ClientModel>("client"),
            json.required<QList<OrderProductModel>>("products"),
            json.required<QString>("invoiceNumber"),
            json.required<QDateTime>("invoiceDate"),
            json.required<QString>("state"),
            json.optional<QString>("comment"),
            json.optional<SellerModel>("seller"),
            json.optional<SellerModel>("secondSeller"),
            json.required<QList<PaymentModel>>("payments"),
            noDocumentIn(json),
            json.optional<QString>("fileName"),
            json.optional<QList<ProductPricesListModel>>("pricesList")};
}
