#pragma once

#include "domain/payments/payment_kind.h"

#include <QFrame>
#include <QList>

class QGridLayout;
class QLabel;

// The head of the payment dialog, shown from the moment it opens: the
// document's total, one row per payment made in the dialog (its method and
// the amount it counted for) and, in large type, what is still to be paid.
// A refund says the same in its own words.
class PaymentSummary : public QFrame {
    Q_OBJECT
public:
    PaymentSummary(const PaymentKind &kind, double total, QWidget *parent = nullptr);

    // What is still to be paid now.
    void setDue(double due);
    // A payment by `method` (its translated name) counted `amount`.
    void addPayment(const QString &method, double amount);

    QLabel *totalCaption() const { return _totalCaption; }
    QLabel *totalLabel() const { return _total; }
    QLabel *dueCaption() const { return _dueCaption; }
    QLabel *dueLabel() const { return _due; }
    // The rows of the payments made, top to bottom: their captions and amounts.
    const QList<QLabel *> &madeCaptions() const { return _madeCaptions; }
    const QList<QLabel *> &madeAmounts() const { return _madeAmounts; }

private:
    QLabel *addRow(int row, const QString &caption, QLabel **captionLabel = nullptr);

    PaymentKind _kind;
    QGridLayout *_grid;
    QLabel *_totalCaption = nullptr;
    QLabel *_total;
    QLabel *_dueCaption = nullptr;
    QLabel *_due;
    QList<QLabel *> _madeCaptions;
    QList<QLabel *> _madeAmounts;
};
