#pragma once

#include "records/statistics/sale_model.h"
#include "ui/statistics/panel_box.h"

#include <QList>
#include <QString>

class QChartView;
class QLabel;

namespace statistics {

// A column of the chart: the month's name and its income.
struct SalesData {
    QString month;
    double income = 0;
    bool operator==(const SalesData &) const = default;
};

// The monthly sales as a column chart: one column per month in the order the
// server sent them, named in the language chosen ("Date Locale"). The columns
// are drawn at once, without animation, in the theme's colours; the pointer
// over a column shows its exact amount. The chart itself comes from the charts
// plugin (PluginLoader); without it the panel says so instead.
class StatisticsGraph : public PanelBox {
    Q_OBJECT
public:
    explicit StatisticsGraph(const QList<SaleModel> &sales, QWidget *parent = nullptr);

    // The points of `sales` with month names in the locale `localeName`.
    static QList<SalesData> points(const QList<SaleModel> &sales, const QString &localeName);

    const QList<SalesData> &data() const { return _data; }
    // The chart's widget, or null when the charts could not be loaded.
    QWidget *chartWidget() const { return _chart; }
    // The message shown instead of the chart, or null when the chart is shown.
    QLabel *missingMessage() const { return _missing; }
    // The chart and its view, for callers that link the chart library (tests);
    // null when the chart is not shown.
    template <class View = QChartView> View *view() const { return qobject_cast<View *>(_chart); }
    template <class View = QChartView> auto *chart() const {
        View *shown = view<View>();
        return shown ? shown->chart() : nullptr;
    }
    // The text the column at `index` shows under the pointer.
    QString amountText(int index) const;

private:
    QList<SalesData> _data;
    QWidget *_chart = nullptr;
    QLabel *_missing = nullptr;
};

} // namespace statistics
