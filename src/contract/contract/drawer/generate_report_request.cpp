/*
 * Carries the request for a cash-drawer report to and from JSON through one field table; only the
 * day is required.
 */
#include "contract/drawer/generate_report_request.h"

#include "contract/shared/limits.h"
#include "platform/json/json_fields.h"

namespace {
constexpr JsonBounds word = JsonBounds::text(Limits::maxText);

// The labels are matched by position, so their order matters and must survive the trip. The bound
// on them limits how many there are, not how long each one is.
const JsonFields fields{
    JsonField::required("initialDate", &GenerateReportRequest::initialDate),
    JsonField::optional("paymentType", &GenerateReportRequest::paymentType, word),
    JsonField::optional("documentType", &GenerateReportRequest::documentType, word),
    JsonField::optional("collector", &GenerateReportRequest::collector, word),
    JsonField::withDefault("translations", &GenerateReportRequest::translations, QStringList(),
                           JsonBounds::items(Limits::maxListItems)),
};
} // namespace

GenerateReportRequest GenerateReportRequest::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void GenerateReportRequest::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
