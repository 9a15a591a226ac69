#include "records/orders/edit_order_state_model.h"

#include "records/documents/document_bytes.h"

EditOrderStateModel EditOrderStateModel::empty() {
    EditOrderStateModel model;
    model.client = ClientModel::blank();
    return model;
}

EditOrderStateModel EditOrderStateModel::fromJson(const JsonReader &json) {
    return {json.required<qint64>("id"),
            json.required<ClientModel>("client"),
            json.required<QList<OrderProductModel>>("products"),
            json.required<QString>("numberOrder"),
            json.required<QDateTime>("orderDate"),
            json.required<QString>("state"),
            json.optional<QString>("comment"),
            json.optional<SellerModel>("seller"),
            json.optional<SellerModel>("secondSeller"),
            noDocumentIn(json),
            json.optional<QString>("fileName"),
            json.optional<QList<ProductPricesListModel>>("pricesList"),
            json.optional<QString>("searchClientRuc")};
}
