#include "records/drawer/cash_income_model.h"

#include "platform/localization/localization.h"

QList<CashIncomeModel> CashIncomeModel::rows(double cashBalance,
                                             const QList<DrawerBalancePaymentsModel> &payments) {
    double cashIncome = 0;
    for (const DrawerBalancePaymentsModel &payment : payments) {
        if (payment.paymentCode == QLatin1String("Cash"))
            cashIncome += payment.value;
    }
    return {{i18n("Cash_Balance"), cashBalance}, {i18n("Cash_Income"), cashIncome}};
}

double CashIncomeModel::boxTotal(const QList<CashIncomeModel> &rows) {
    double total = 0;
    for (const CashIncomeModel &row : rows)
        total += row.amount;
    return total;
}
