#pragma once

#include "records/catalog/product_dashboard_model.h"
#include "records/statistics/payment_form_totals.h"
#include "records/statistics/sale_model.h"

#include <QList>
#include <QWidget>

class DashboardStateModel;
class DashboardStateModelAdmin;
class QBoxLayout;

namespace statistics {

class Historical;
class MostSelledProducts;
class PaymentFormCollect;
class StatisticsGraph;

// What both statistics pages show under their period panel.
struct DashboardFigures {
    double totalOrders = 0;
    double totalInvoices = 0;
    int newClients = 0;
    PaymentFormTotals collected = {};
    QList<SaleModel> monthlySales;
    QList<ProductDashboardModel> dashboardProducts;
    PaymentFormTotals refunds = {};

    static DashboardFigures of(const DashboardStateModel &model);
    // Absent lists are shown as empty ones.
    static DashboardFigures of(const DashboardStateModelAdmin &model);
};

// The figures in two rows of two panels: the totals beside the collections by
// payment form, then the monthly chart beside the most sold products (left
// out when there are none). Where two panels of a row would be too narrow for
// their content they stand one under the other.
class DashboardFiguresView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardFiguresView(const DashboardFigures &figures, QWidget *parent = nullptr);

    Historical *historical() const { return _historical; }
    PaymentFormCollect *paymentFormCollect() const { return _collect; }
    StatisticsGraph *graph() const { return _graph; }
    // Null when there are no products to show.
    MostSelledProducts *mostSelled() const { return _mostSelled; }

    // The least width at which each row stands side by side.
    static constexpr int totalsSideBySide = 700;
    static constexpr int salesSideBySide = 1000;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    Historical *_historical;
    PaymentFormCollect *_collect;
    StatisticsGraph *_graph;
    MostSelledProducts *_mostSelled = nullptr;
    QList<QBoxLayout *> _rows;
};

} // namespace statistics
