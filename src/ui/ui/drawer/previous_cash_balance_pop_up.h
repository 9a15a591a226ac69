#pragma once

#include <QWidget>

class QPushButton;

// Tells the cashier, before the drawer is opened, the cash left at the last
// closing. It only informs: the amount is not taken over.
class PreviousCashBalancePopUp : public QWidget {
    Q_OBJECT
public:
    explicit PreviousCashBalancePopUp(double previousCashBalance, QWidget *parent = nullptr);

    QPushButton *acceptButton() const { return _accept; }

    // In the centred dialog over `opener`'s window.
    static void open(QWidget *opener, double previousCashBalance);

private:
    QPushButton *_accept;
};
