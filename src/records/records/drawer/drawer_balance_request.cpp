/*
 * Writes the request for one page of the cash drawer.
 */
#include "records/drawer/drawer_balance_request.h"

void DrawerBalanceRequest::toJson(JsonWriter &json) const {
    // Unset filters are handed to the writer as empty optionals, not skipped here.
    json.write("page", page)
        .write("itemsPerPage", itemsPerPage)
        .write("date", date)
        .write("orderBy", orderBy)
        .write("orderType", orderType)
        .write("paymentOrder", paymentOrder)
        .write("selectedUser", selectedUser)
        .write("paymentType", paymentType)
        .write("documentType", documentType);
}
