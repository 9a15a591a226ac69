/*
 * Turns the profile into JSON, passing every listed field without a condition, blank or not. Key
 * spelling is mixed: the first ten start with a capital, the last four do not, so copy each one
 * exactly.
 */
#include "records/users/update_user_request.h"

#include "platform/json/json_record.h"

void UpdateUserRequest::toJson(JsonWriter &json) const {
    json.write("Name", name)
        .write("Email", email)
        .write("Username", username)
        .write("Workstation", workstation)
        .write("OrderNumber", orderNumber)
        .write("InvoiceNumber", invoiceNumber)
        .write("CreditNoteNumber", creditNoteNumber)
        .write("Company", company)
        .write("CompanyRUC", companyRUC)
        .write("EmissionPointAddress", emissionPointAddress)
        .write("autoPrint", autoPrint)
        .write("restaurantMode", restaurantMode)
        .write("disableAutoDocsView", disableAutoDocsView)
        .write("printerName", printerName);
}
