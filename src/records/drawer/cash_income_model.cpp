#include "records/drawer/cash_income_model.h"

#include "platform/localization/localization.h"

#include <cmath>

namespace {
// Amounts are added in whole cents, so that a day of many payments adds up to
// the cent.
qint64 inCents(double amount) {
    return std::llround(amount * 100);
}
} // namespace

QList<CashIncomeModel> CashIncomeModel::rows(double cashBalance,
                                             const QList<DrawerBalancePaymentsModel> &payments) {
    qint64 cashIncome = 0;
    for (const DrawerBalancePaymentsModel &payment : payments) {
        if (payment.paymentCode == QLatin1String("Cash"))
            cashIncome += inCents(payment.value);
    }
    return {{i18n("Cash_Balance"), cashBalance}, {i18n("Cash_Income"), double(cashIncome) / 100}};
}

double CashIncomeModel::boxTotal(const QList<CashIncomeModel> &rows) {
    qint64 total = 0;
    for (const CashIncomeModel &row : rows)
        total += inCents(row.amount);
    return double(total) / 100;
}
