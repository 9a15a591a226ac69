#pragma once

#include "records/drawer/drawer_balance_payments_model.h"

#include <QList>
#include <QString>

// One row of the cash drawer's cash income box.
struct CashIncomeModel {
    QString label;
    double amount = 0;

    // The box's rows: the opening cash, then the cash taken in by the day's payments.
    static QList<CashIncomeModel> rows(double cashBalance,
                                       const QList<DrawerBalancePaymentsModel> &payments);
    // What the box shows below its rows: their sum.
    static double boxTotal(const QList<CashIncomeModel> &rows);

    bool operator==(const CashIncomeModel &) const = default;
};
