/*
 * Turns a statistics answer into a common set of figures and lays them out as panels. Either model
 * passes through one of the `of` overloads into a DashboardFigures, which the view's constructor
 * hands piecewise to its panels. The two rows are kept in _rows, totals first and sales second,
 * and arrange() reads them by that index. It runs at the end of construction and again after a
 * resize, so both rows must be in the list by then.
 */
#include "ui/statistics/dashboard_figures_view.h"

#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "ui/statistics/historical.h"
#include "ui/statistics/most_selled_products.h"
#include "ui/statistics/payment_form_collect.h"
#include "ui/statistics/statistics_graph.h"

#include <QBoxLayout>

namespace statistics {

namespace {
// The argument's type picks the overload, so figuresOf can treat a plain list and an optional one
// alike.
template <typename T> QList<T> listOf(const QList<T> &list) {
    return list;
}
template <typename T> QList<T> listOf(const std::optional<QList<T>> &list) {
    return list.value_or(QList<T>{});
}

// Both answers carry the figures under the same names.
template <typename Model> DashboardFigures figuresOf(const Model &model) {
    // Filled by position, so the order must follow the members of DashboardFigures. The first two
    // are both doubles, and swapping them would still compile. The inner braces build `collected`,
    // starting with its total.
    return {model.totalOrders,
            model.totalInvoices,
            model.newClients,
            {model.totalCollected, model.totalCash, model.totalCreditCard, model.totalCheck,
             model.totalWireTransfer},
            listOf(model.monthlySales),
            listOf(model.dashboardProducts),
            model.refunds};
}
} // namespace

DashboardFigures DashboardFigures::of(const DashboardStateModel &model) {
    return figuresOf(model);
}

DashboardFigures DashboardFigures::of(const DashboardStateModelAdmin &model) {
    return figuresOf(model);
}

DashboardFiguresView::DashboardFiguresView(const DashboardFigures &figures, QWidget *parent)
    : QWidget(parent)
    , _historical(new Historical(figures.totalOrders, figures.totalInvoices,
                                 figures.collected.total, figures.newClients, this))
    , _collect(new PaymentFormCollect(figures.collected, figures.refunds, this))
    , _graph(new StatisticsGraph(figures.monthlySales, this)) {
    // With no products the pointer keeps its null default, and the chart has the second row to
    // itself.
    if (!figures.dashboardProducts.isEmpty())
        _mostSelled = new MostSelledProducts(figures.dashboardProducts, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *totals = new QBoxLayout(QBoxLayout::LeftToRight);
    totals->setSpacing(16);
    totals->addWidget(_historical, 1);
    totals->addWidget(_collect, 1);
    auto *sales = new QBoxLayout(QBoxLayout::LeftToRight);
    sales->setSpacing(16);
    sales->addWidget(_graph, 1);
    // Aligned to the top, the panel keeps its own height instead of stretching to match a taller
    // chart.
    if (_mostSelled)
        sales->addWidget(_mostSelled, 1, Qt::AlignTop);
    column->addLayout(totals);
    column->addLayout(sales);
    _rows = {totals, sales};
    arrange();
}

void DashboardFiguresView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrange();
}

void DashboardFiguresView::arrange() {
    // The least width itself still counts as side by side. At 800 pixels the totals (700) stand in
    // a row while the sales (1000) are stacked.
    const auto direction = [this](int least) {
        return width() >= least ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    };
    // The direction is set only when it changes, so an ordinary resize does not invalidate the
    // layout each time.
    if (_rows.at(0)->direction() != direction(totalsSideBySide))
        _rows.at(0)->setDirection(direction(totalsSideBySide));
    if (_rows.at(1)->direction() != direction(salesSideBySide))
        _rows.at(1)->setDirection(direction(salesSideBySide));
}

} // namespace statistics
