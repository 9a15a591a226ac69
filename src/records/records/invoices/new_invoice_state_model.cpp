#include "records/invoices/new_invoice_state_model.h"

#include "records/documents/document_bytes.h"

NewInvoiceStateModel NewInvoiceStateModel::fromJson(const JsonReader &json) {
    return {json.optional<qint64>("id"),
            json.required<ClientModel>("client"),
            json.required<QList<OrderProductModel>>("products"),
            json.required<QString>("state"),
            json.optional<QString>("comment"),
            json.required<QList<SellerModel>>("sellers"),
            json.withDefault("orderNumbers", QStringList()),
            json.optional<qint64>("invoiceHeaderId"),
            noDocumentIn(json),
            json.optional<QString>("fileName"),
            json.optional<QList<ProductPricesListModel>>("pricesList"),
            json.withDefault("orderIds", QList<qint64>()),
            json.optional<QString>("searchClientRuc")};
}
