#pragma once

#include "ui/statistics/figure_panel.h"

namespace statistics {

// What the period collected by each form of payment.
class PaymentFormCollect : public FigurePanel {
    Q_OBJECT
public:
    PaymentFormCollect(double cash, double creditCard, double check, double wireTransfer,
                       QWidget *parent = nullptr);
};

} // namespace statistics
