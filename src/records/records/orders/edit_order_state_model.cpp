/*
 * Provides the two starting points of an order being edited: one read from JSON through a table of
 * keys and members, and one that stands for no order. The table is used for reading only.
 */
#include "records/orders/edit_order_state_model.h"

#include "platform/json/json_fields.h"
#include "records/documents/document_bytes.h"

namespace {
// The printed order is read through noDocumentIn, unlike the plain optional entries around it.
const JsonFields fields{
    JsonField::required("id", &EditOrderStateModel::id),
    JsonField::required("client", &EditOrderStateModel::client),
    JsonField::required("products", &EditOrderStateModel::products),
    JsonField::required("numberOrder", &EditOrderStateModel::numberOrder),
    JsonField::required("orderDate", &EditOrderStateModel::orderDate),
    JsonField::required("state", &EditOrderStateModel::state),
    JsonField::optional("comment", &EditOrderStateModel::comment),
    JsonField::optional("seller", &EditOrderStateModel::seller),
    JsonField::optional("secondSeller", &EditOrderStateModel::secondSeller),
    JsonField::readWith("pdfFile", &EditOrderStateModel::pdfFile, noDocumentIn),
    JsonField::optional("fileName", &EditOrderStateModel::fileName),
    JsonField::optional("pricesList", &EditOrderStateModel::pricesList),
    JsonField::optional("searchClientRuc", &EditOrderStateModel::searchClientRuc),
};
} // namespace

// The client member is declared with {}, not with ClientModel::blank() as in the invoice models,
// so the blank client has to be set here. A plain EditOrderStateModel{} skips that step.
EditOrderStateModel EditOrderStateModel::empty() {
    EditOrderStateModel model;
    model.client = ClientModel::blank();
    return model;
}

EditOrderStateModel EditOrderStateModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
