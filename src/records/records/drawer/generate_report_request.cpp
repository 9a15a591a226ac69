/*
 * Makes the report request and writes it out. The labels are looked up when withLabels runs and
 * then travel as plain data, so toJson sends the texts of that moment and not those of a language
 * chosen later.
 */
#include "records/drawer/generate_report_request.h"

#include "platform/localization/translations_helper.h"

GenerateReportRequest GenerateReportRequest::withLabels(const QDateTime &initialDate,
                                                        const std::optional<QString> &paymentType,
                                                        const std::optional<QString> &documentType,
                                                        const std::optional<QString> &collector) {
    // Filled in member order; three neighbours share one type, so the compiler would not notice a
    // swap.
    return {initialDate, paymentType, documentType, collector,
            TranslationsHelper::translationsListDrawerBalance()};
}

void GenerateReportRequest::toJson(JsonWriter &json) const {
    json.write("initialDate", initialDate)
        .write("paymentType", paymentType)
        .write("documentType", documentType)
        .write("collector", collector)
        .write("translations", translations);
}
