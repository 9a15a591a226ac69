#pragma once

#include "records/drawer/drawer_balance_state_model.h"

#include <QFrame>

// The boxes of the drawer's figures. Each shows nothing while the day has no
// payment entries (the page then leaves it hidden).

// The takings per payment type and the refunds per payment type, and what
// they leave collected.
class DrawerDocumentPayments : public QFrame {
    Q_OBJECT
public:
    explicit DrawerDocumentPayments(const DrawerBalanceStateModel &model,
                                    QWidget *parent = nullptr);
};

// The opening cash plus the cash taken in less the cash given back: the cash
// expected in the drawer; the offset; and once closed, the cash counted.
class CashIncome : public QFrame {
    Q_OBJECT
public:
    explicit CashIncome(const DrawerBalanceStateModel &model, QWidget *parent = nullptr);
};

// The day's sales less the cancelled invoices and the credit notes.
class Refund : public QFrame {
    Q_OBJECT
public:
    explicit Refund(const DrawerBalanceStateModel &model, QWidget *parent = nullptr);
};
