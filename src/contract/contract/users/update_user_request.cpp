/*
 * Reads and writes the edited user profile through one field table, which holds the JSON names,
 * the defaults and the length bounds for both directions. Most names begin with a capital, but the
 * three switches and printerName do not, so each has to be kept exactly as written. Required does
 * not mean filled: the name, workstation, address and document numbers must be present but are
 * bounded by plain text, and only the user name asks for filled text.
 */
#include "contract/users/update_user_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
using Limits::maxText;
namespace Length = Limits::Length;

// The e-mail, the company and its RUC are sent but stay the server's own:
// they may be left out.
const JsonFields fields{
    JsonField::required("Name", &UpdateUserRequest::name, JsonBounds::text(Length::personName)),
    JsonField::withDefault("Email", &UpdateUserRequest::email, QString(),
                           JsonBounds::text(maxText)),
    JsonField::required("Username", &UpdateUserRequest::username, JsonBounds::filledText(maxText)),
    JsonField::required("Workstation", &UpdateUserRequest::workstation, JsonBounds::text(60)),
    JsonField::required("OrderNumber", &UpdateUserRequest::orderNumber,
                        JsonBounds::text(Length::documentNumber)),
    JsonField::required("InvoiceNumber", &UpdateUserRequest::invoiceNumber,
                        JsonBounds::text(Length::documentNumber)),
    JsonField::required("CreditNoteNumber", &UpdateUserRequest::creditNoteNumber,
                        JsonBounds::text(Length::documentNumber)),
    JsonField::withDefault("Company", &UpdateUserRequest::company, QString(),
                           JsonBounds::text(maxText)),
    JsonField::withDefault("CompanyRUC", &UpdateUserRequest::companyRUC, QString(),
                           JsonBounds::text(maxText)),
    JsonField::required("EmissionPointAddress", &UpdateUserRequest::emissionPointAddress,
                        JsonBounds::text(Length::address)),
    JsonField::withDefault("autoPrint", &UpdateUserRequest::autoPrint, false),
    JsonField::withDefault("restaurantMode", &UpdateUserRequest::restaurantMode, false),
    JsonField::withDefault("disableAutoDocsView", &UpdateUserRequest::disableAutoDocsView, false),
    JsonField::optional("printerName", &UpdateUserRequest::printerName, JsonBounds::text(60)),
};
} // namespace

// A request without the e-mail, company or RUC gives empty texts for them, and one without the
// switches gives false.
UpdateUserRequest UpdateUserRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void UpdateUserRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
