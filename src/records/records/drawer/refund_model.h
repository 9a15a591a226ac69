#pragma once

#include <QList>
#include <QString>

// One row of the cash drawer's sales and refunds box.
struct RefundModel {
    QString label;
    double amount = 0;

    // The box's rows, in this order: the day's sales, the cancelled invoices and
    // the credit notes.
    static QList<RefundModel> rows(double total, double cancelledInvoicesTotal,
                                   double creditNotesTotal);
    // What the box shows below its rows: the sales less everything given back.
    static double boxTotal(const QList<RefundModel> &rows);

    bool operator==(const RefundModel &) const = default;
};
