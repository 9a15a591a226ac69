#include "records/drawer/cash_income_model.h"

#include "platform/localization/i18n.h"
#include "records/drawer/drawer_balance_state_model.h"

#include <cmath>

namespace {
// Amounts are added in whole cents, so that a day of many payments adds up to
// the cent.
qint64 inCents(double amount) {
    return std::llround(amount * 100);
}

// The cash of the entries whose payment code is "Cash".
qint64 cashOf(const QList<DrawerBalancePaymentsModel> &entries) {
    qint64 cash = 0;
    for (const DrawerBalancePaymentsModel &entry : entries) {
        if (entry.paymentCode == QLatin1String("Cash"))
            cash += inCents(entry.value);
    }
    return cash;
}
} // namespace

QList<CashIncomeModel> CashIncomeModel::rows(double cashBalance,
                                             const QList<DrawerBalancePaymentsModel> &payments,
                                             const QList<DrawerBalancePaymentsModel> &refunds) {
    return {{i18n("Cash_Balance"), cashBalance},
            {i18n("Cash_Income"), double(cashOf(payments)) / 100},
            {i18n("Cash_Refunds"), double(-cashOf(refunds)) / 100}};
}

QList<CashIncomeModel> CashIncomeModel::rows(const DrawerBalanceStateModel &drawer) {
    return rows(drawer.cashBalance, drawer.drawerBalancePayments, drawer.drawerBalanceRefunds);
}

double CashIncomeModel::expectedCash(const DrawerBalanceStateModel &drawer) {
    return boxTotal(rows(drawer));
}

double CashIncomeModel::boxTotal(const QList<CashIncomeModel> &rows) {
    qint64 total = 0;
    for (const CashIncomeModel &row : rows)
        total += inCents(row.amount);
    return double(total) / 100;
}
