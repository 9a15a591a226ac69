#pragma once

#include "records/drawer/drawer_balance_state_model.h"

#include <QFrame>

// The boxes of the drawer's figures. Each shows nothing while the day has no
// payment entries (the page then leaves it hidden).

// The takings per payment type, and the day's total as the server gives it.
class DrawerDocumentPayments : public QFrame {
    Q_OBJECT
public:
    explicit DrawerDocumentPayments(const DrawerBalanceStateModel &model,
                                    QWidget *parent = nullptr);
};

// The opening cash plus the cash taken in, and the offset.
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
