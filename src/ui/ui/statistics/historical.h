#pragma once

#include "ui/statistics/figure_panel.h"

namespace statistics {

// The period's totals: invoices, orders, new clients and collected.
class Historical : public FigurePanel {
    Q_OBJECT
public:
    Historical(double totalOrders, double totalInvoices, double totalCollected, int newClients,
               QWidget *parent = nullptr);
};

} // namespace statistics
