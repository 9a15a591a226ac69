#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>

class QWidget;

// A column chart: one column per category, in order.
struct ColumnChart {
    QString seriesName;
    QStringList categories;
    QList<double> values;
    QColor column;
    QColor columnBorder;
    QColor labels;
    QColor axisLine;
    QColor gridLines;
    int minimumHeight = 0;
};

// The charts. They need Qt's chart library (and the OpenGL widgets behind it):
// the program loads them from a plugin the first time a chart is shown
// (PluginLoader::charts()), not at start-up. Declared in the header alone, so
// the plugin links no library of ours.
class ChartTools {
public:
    virtual ~ChartTools() = default;

    // A chart drawn at once, without animation, on a transparent background.
    // `hovered` is called when the pointer enters (true) or leaves (false) the
    // column at an index.
    virtual QWidget *createColumnChart(const ColumnChart &chart,
                                       std::function<void(bool over, int index)> hovered,
                                       QWidget *parent) = 0;
};

#define KELO_CHART_TOOLS_IID "com.kelo.pos.ChartTools/1.0"
Q_DECLARE_INTERFACE(ChartTools, KELO_CHART_TOOLS_IID)
