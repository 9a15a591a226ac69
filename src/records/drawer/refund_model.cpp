/*
 * Builds the sales rows and their total, which depend on the same order: the first row counts as
 * sales and the later ones are subtracted, so 100, 10 and 5 give 85.
 */
#include "records/drawer/refund_model.h"

#include "platform/localization/localization.h"

QList<RefundModel> RefundModel::rows(double total, double cancelledInvoicesTotal,
                                     double creditNotesTotal) {
    return {{i18n("Total_Sales"), total},
            {i18n("Total_Cancelled"), cancelledInvoicesTotal},
            {i18n("Total_Credit_Notes"), creditNotesTotal}};
}

double RefundModel::boxTotal(const QList<RefundModel> &rows) {
    if (rows.isEmpty())
        return 0;
    double givenBack = 0;
    for (qsizetype i = 1; i < rows.size(); ++i)
        givenBack += rows.at(i).amount;
    return rows.first().amount - givenBack;
}
