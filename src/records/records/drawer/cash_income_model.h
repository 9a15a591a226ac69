#pragma once

#include "records/drawer/drawer_balance_payments_model.h"

#include <QList>
#include <QString>

class DrawerBalanceStateModel;

// One row of the cash drawer's cash income box.
struct CashIncomeModel {
    QString label;
    double amount = 0;

    // The box's rows: the opening cash, the cash taken in by the day's
    // payments, and the cash given back by its refunds (a negative amount).
    static QList<CashIncomeModel> rows(double cashBalance,
                                       const QList<DrawerBalancePaymentsModel> &payments,
                                       const QList<DrawerBalancePaymentsModel> &refunds = {});
    static QList<CashIncomeModel> rows(const DrawerBalanceStateModel &drawer);
    // What the box shows below its rows: their sum, the cash the drawer
    // should hold.
    static double boxTotal(const QList<CashIncomeModel> &rows);
    // The cash a drawer should hold: opening + cash sales - cash refunds.
    static double expectedCash(const DrawerBalanceStateModel &drawer);

    bool operator==(const CashIncomeModel &) const = default;
};
