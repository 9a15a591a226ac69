/*
 * Reads an order header from JSON through a table of keys and members. Client, sellers and lines
 * are nested records, filled in the same pass when present. The order list's rows and the kitchen
 * board both take their orders in this form, so a change to a key here reaches both.
 */
#include "records/orders/order_header_model.h"

#include "platform/json/json_fields.h"

namespace {
// The client's id is a required entry while the client record is optional, so code that needs just
// the id should not depend on the record.
const JsonFields fields{
    JsonField::required("id", &OrderHeaderModel::id),
    JsonField::required("companyId", &OrderHeaderModel::companyId),
    JsonField::required("userId", &OrderHeaderModel::userId),
    JsonField::required("clientId", &OrderHeaderModel::clientId),
    JsonField::optional("client", &OrderHeaderModel::client),
    JsonField::required("orderNumber", &OrderHeaderModel::orderNumber),
    JsonField::required("total", &OrderHeaderModel::total),
    JsonField::required("discountTotal", &OrderHeaderModel::discountTotal),
    JsonField::required("taxTotal", &OrderHeaderModel::taxTotal),
    JsonField::required("subtotal", &OrderHeaderModel::subtotal),
    JsonField::optional("comment", &OrderHeaderModel::comment),
    JsonField::required("state", &OrderHeaderModel::state),
    JsonField::required("createdAt", &OrderHeaderModel::createdAt),
    JsonField::optional("orderDetails", &OrderHeaderModel::orderDetails),
    JsonField::optional("seller", &OrderHeaderModel::seller),
    JsonField::optional("secondSeller", &OrderHeaderModel::secondSeller),
};
} // namespace

OrderHeaderModel OrderHeaderModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}
