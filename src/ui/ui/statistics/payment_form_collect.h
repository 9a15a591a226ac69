#pragma once

#include "records/statistics/payment_form_totals.h"
#include "ui/statistics/figure_panel.h"

namespace statistics {

// What the period collected by each form of payment, and under each what
// went back by it: the total collected is what they leave.
class PaymentFormCollect : public FigurePanel {
    Q_OBJECT
public:
    PaymentFormCollect(const PaymentFormTotals &collected, const PaymentFormTotals &refunds = {},
                       QWidget *parent = nullptr);
};

} // namespace statistics
