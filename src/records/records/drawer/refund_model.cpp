/*
 * Lays out the box's rows and nets them. boxTotal trusts the order that rows gives: the first
 * amount counts as sales and each later one is taken off.
 */
#include "records/drawer/refund_model.h"

#include "platform/localization/i18n.h"

#include <cmath>

QList<RefundModel> RefundModel::rows(double total, double cancelledInvoicesTotal,
                                     double creditNotesTotal) {
    return {{i18n("Total_Sales"), total},
            {i18n("Total_Cancelled"), cancelledInvoicesTotal},
            {i18n("Total_Credit_Notes"), creditNotesTotal}};
}

double RefundModel::boxTotal(const QList<RefundModel> &rows) {
    if (rows.isEmpty())
        return 0;
    // In whole cents, as the money shown.
    qint64 net = std::llround(rows.first().amount * 100);
    // Each amount is rounded before it is subtracted: 100.10, 20.05 and 5.00 give 10010 - 2005 -
    // 500 = 7505, so 75.05.
    for (qsizetype i = 1; i < rows.size(); ++i)
        net -= std::llround(rows.at(i).amount * 100);
    return double(net) / 100;
}
