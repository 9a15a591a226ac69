/*
 * Puts the drawer's labels, asked for anew on each call, behind the caller's date and filters. The
 * values go in by position, and payment type, document type and collector share one type, so a
 * swapped pair would compile unnoticed.
 */
#include "records/drawer/drawer_report_labels.h"

#include "platform/localization/translations_helper.h"

GenerateReportRequest drawerReportWithLabels(const QDateTime &initialDate,
                                             const std::optional<QString> &paymentType,
                                             const std::optional<QString> &documentType,
                                             const std::optional<QString> &collector) {
    return {initialDate, paymentType, documentType, collector,
            TranslationsHelper::translationsListDrawerBalance()};
}
