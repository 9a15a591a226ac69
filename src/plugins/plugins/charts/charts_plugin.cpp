#include "plugins/charts/charts_plugin.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
void colourAxis(QAbstractAxis *axis, const ColumnChart &colours) {
    axis->setLabelsBrush(colours.labels);
    axis->setLinePenColor(colours.axisLine);
    axis->setGridLineColor(colours.gridLines);
}
} // namespace

QWidget *ChartsPlugin::createColumnChart(const ColumnChart &content,
                                         std::function<void(bool over, int index)> hovered,
                                         QWidget *parent) {
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));

    auto *set = new QBarSet(content.seriesName);
    set->setColor(content.column);
    set->setBorderColor(content.columnBorder);
    double highest = 0;
    for (double value : content.values) {
        set->append(value);
        highest = std::max(highest, value);
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);

    auto *categories = new QBarCategoryAxis;
    categories->append(content.categories);
    auto *values = new QValueAxis;
    if (highest > 0) {
        values->setRange(0, highest * 1.1);
        values->applyNiceNumbers();
    } else {
        // Nothing to show: 0 and 1 alone, not 0 to 1 in quarters.
        values->setRange(0, 1);
        values->setTickCount(2);
    }
    // Whole numbers where the ticks fall on them, else their cents: never a
    // label repeated because it was rounded.
    const double step = (values->max() - values->min()) / std::max(1, values->tickCount() - 1);
    values->setLabelFormat(step == std::floor(step) ? QStringLiteral("%.0f")
                                                    : QStringLiteral("%.2f"));
    colourAxis(categories, content);
    colourAxis(values, content);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
    // Made with its chart: a view made without one makes its own, which a
    // later setChart() would leave to nobody.
    auto *view = new QChartView(chart, parent);
    if (hovered)
        connect(set, &QBarSet::hovered, view, std::move(hovered));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(content.minimumHeight);
    view->setStyleSheet(QStringLiteral("background: transparent;"));
    view->setFrameShape(QFrame::NoFrame);
    return view;
}
