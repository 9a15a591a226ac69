/*
 * Turns the monthly sales into a column chart whose columns report their amounts under the
 * pointer. points() makes one entry per sale, and the constructor feeds these entries in one pass
 * to the bar set and to the month names of the bottom axis. A position in _data is therefore also
 * the index Qt reports for a hovered column, which amountText() uses to find the entry.
 */
#include "ui/statistics/statistics_graph.h"

#include "platform/localization/localization.h"
#include "platform/text/format_currency.h"
#include "ui/shared/themes/app_theme.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDate>
#include <QLocale>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace statistics {

namespace {
constexpr int chartHeight = 220;

void colourAxis(QAbstractAxis *axis, const ThemeColors &colors) {
    axis->setLabelsBrush(colors.text);
    axis->setLinePenColor(colors.divider);
    axis->setGridLineColor(colors.tableLine);
}
} // namespace

// Keeps one entry per sale, in order, so that positions still match the columns. With an English
// locale month 3 becomes "March", while 13 becomes the text "13".
QList<SalesData> StatisticsGraph::points(const QList<SaleModel> &sales, const QString &localeName) {
    const QLocale locale(localeName);
    QList<SalesData> data;
    for (const SaleModel &sale : sales) {
        // An unknown month number gets no name rather than a wrong one.
        const QString name = sale.month >= 1 && sale.month <= 12
                                 ? locale.monthName(sale.month, QLocale::LongFormat)
                                 : QString::number(sale.month);
        data.append({name, sale.income});
    }
    return data;
}

StatisticsGraph::StatisticsGraph(const QList<SaleModel> &sales, QWidget *parent)
    : PanelBox(QStringLiteral("Sales"), parent)
    , _data(points(sales, i18n("Date Locale")))
    , _view(new QChartView(this)) {
    setObjectName(QStringLiteral("statisticsGraph"));
    const ThemeColors &colors = AppTheme::active();

    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));

    auto *set = new QBarSet(i18n("Sales"));
    set->setColor(AppTheme::primary);
    set->setBorderColor(AppTheme::primaryDark);
    QStringList months;
    double highest = 0;
    for (const SalesData &point : _data) {
        set->append(point.income);
        months << point.month;
        highest = std::max(highest, point.income);
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);

    auto *categories = new QBarCategoryAxis;
    categories->append(months);
    auto *values = new QValueAxis;
    // Leaves a tenth of headroom above the tallest column: a highest income of 1000 gives 0 to
    // 1100, which applyNiceNumbers() may then round. With no sales, or none above zero, the range
    // is 0 to 1, since a range from 0 to 0 would have no extent.
    values->setRange(0, highest > 0 ? highest * 1.1 : 1);
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->applyNiceNumbers();
    colourAxis(categories, colors);
    colourAxis(values, colors);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // An axis can be attached only when the series and the axis both belong to the chart, so this
    // follows addSeries() and addAxis().
    series->attachAxis(categories);
    series->attachAxis(values);

    // The exact amount of a column under the pointer: the axis gives only its size.
    connect(set, &QBarSet::hovered, this, [this](bool over, int index) {
        if (over)
            QToolTip::showText(QCursor::pos(), amountText(index), _view);
        else
            QToolTip::hideText();
    });

    _view->setChart(chart);
    _view->setRenderHint(QPainter::Antialiasing);
    _view->setMinimumHeight(chartHeight);
    _view->setStyleSheet(QStringLiteral("background: transparent;"));
    _view->setFrameShape(QFrame::NoFrame);
    column()->addWidget(_view, 1);
}

QChart *StatisticsGraph::chart() const {
    return _view->chart();
}

// An index outside the data gives an empty string, for which QToolTip shows nothing.
QString StatisticsGraph::amountText(int index) const {
    if (index < 0 || index >= _data.size())
        return {};
    const SalesData &point = _data.at(index);
    return point.month + QStringLiteral(": ") + FormatCurrency::format(point.income);
}

} // namespace statistics
