#pragma once

#include "records/statistics/sale_model.h"
#include "ui/statistics/panel_box.h"

#include <QList>
#include <QString>

class QBarSet;
class QChart;
class QChartView;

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
// over a column shows its exact amount.
class StatisticsGraph : public PanelBox {
    Q_OBJECT
public:
    explicit StatisticsGraph(const QList<SaleModel> &sales, QWidget *parent = nullptr);

    // The points of `sales` with month names in the locale `localeName`.
    static QList<SalesData> points(const QList<SaleModel> &sales, const QString &localeName);

    const QList<SalesData> &data() const { return _data; }
    QChartView *view() const { return _view; }
    QChart *chart() const;
    // The text the column at `index` shows under the pointer.
    QString amountText(int index) const;

private:
    QList<SalesData> _data;
    QChartView *_view;
};

} // namespace statistics
