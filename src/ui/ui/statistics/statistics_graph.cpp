/*
 * Turns the monthly sales into named points and draws them as columns through the charts plugin.
 * The points are made first and kept, so data() and amountText() answer even when the plugin is
 * absent and only a message is shown. With the plugin, amountText() serves both the tooltip and
 * the accessible description, so the two give the same amounts.
 */
#include "ui/statistics/statistics_graph.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "ui/shared/plugins/chart_tools.h"
#include "ui/shared/plugins/plugin_loader.h"
#include "ui/shared/themes/app_theme.h"

#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QToolTip>
#include <QVBoxLayout>

namespace statistics {

namespace {
// Shared by the chart and the message that stands in for it, so both ask for the same minimum
// height.
constexpr int chartHeight = 220;
} // namespace

// Keeps the order and number of the sales: nothing is sorted, merged or filled in for missing
// months. Month 3 in an English locale becomes "March", while month 13 becomes "13".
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
    , _data(points(sales, i18n("Date Locale"))) {
    setObjectName(QStringLiteral("statisticsGraph"));
    ChartTools *charts = PluginLoader::charts();
    if (!charts) {
        _missing = new QLabel(PluginLoader::chartsMissingText(), this);
        _missing->setTextFormat(Qt::PlainText);
        _missing->setWordWrap(true);
        _missing->setAlignment(Qt::AlignCenter);
        _missing->setMinimumHeight(chartHeight);
        column()->addWidget(_missing, 1);
        // Leaves _chart null, which is how callers tell that no chart is shown.
        return;
    }
    const ThemeColors &colors = AppTheme::active();
    ColumnChart content;
    content.seriesName = i18n("Sales");
    // Names and values are appended in pairs, so that a column's index is also its index in _data;
    // the tooltip depends on that.
    for (const SalesData &point : _data) {
        content.categories << point.month;
        content.values << point.income;
    }
    content.column = AppTheme::primary;
    content.columnBorder = AppTheme::primaryDark;
    content.labels = colors.text;
    content.axisLine = colors.divider;
    content.gridLines = colors.tableLine;
    content.minimumHeight = chartHeight;
    // The exact amount of a column under the pointer: the axis gives only its size.
    _chart = charts->createColumnChart(
        content,
        [this](bool over, int index) {
            // _chart is still null while this callback is handed over; it is read only when the
            // pointer moves over a column.
            if (over)
                QToolTip::showText(QCursor::pos(), amountText(index), _chart);
            else
                QToolTip::hideText();
        },
        this);
    // A screen reader cannot read the columns: the description says them.
    QStringList amounts;
    for (int index = 0; index < _data.size(); ++index)
        amounts << amountText(index);
    _chart->setAccessibleName(i18n("Sales"));
    _chart->setAccessibleDescription(amounts.join(QStringLiteral(", ")));
    column()->addWidget(_chart, 1);
}

QString StatisticsGraph::amountText(int index) const {
    // The index comes from the chart, so one outside the points gives an empty text instead of a
    // read out of range.
    if (index < 0 || index >= _data.size())
        return {};
    const SalesData &point = _data.at(index);
    return point.month + QStringLiteral(": ") + FormatCurrency::format(point.income);
}

} // namespace statistics
