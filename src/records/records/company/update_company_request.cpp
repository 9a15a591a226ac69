/*
 * Writes the company page's settings as one flat object, in which the warehouse grants form a
 * nested list whose entries are written by UserNewWarehouses.
 */
#include "records/company/update_company_request.h"

#include "platform/json/json_record.h"

// Every key is written on each save, whether or not its value changed. With no new picture "photo"
// still goes out, as an empty text, and "wsPassword" carries whatever the member holds, so the
// caller must fill in the stored password when none was typed.
void UpdateCompanyRequest::toJson(JsonWriter &json) const {
    json.write("name", name)
        .write("ruc", ruc)
        .write("country", country)
        .write("state", state)
        .write("city", city)
        .write("mainSt", mainSt)
        .write("sideSt", sideSt)
        .write("phone", phone)
        .write("email", email)
        .write("webPage", webPage)
        .write("wsip", wsip)
        .write("wsUser", wsUser)
        .write("wsPassword", wsPassword)
        .write("orderAutoSync", orderAutoSync)
        .write("invoiceAutoSync", invoiceAutoSync)
        .write("creditNoteAutoSync", creditNoteAutoSync)
        .write("photo", photo)
        .write("facturacionElectronicaEcuadorAutoSync", facturacionElectronicaEcuadorAutoSync)
        .write("usersNewWarehouses", usersNewWarehouses)
        .write("cashboxValidation", cashboxValidation)
        .write("pricesListName", pricesListName)
        .write("pricesListGroup", pricesListGroup);
}
