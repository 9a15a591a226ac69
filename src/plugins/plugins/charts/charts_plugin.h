#pragma once

#include "ui/shared/plugins/chart_tools.h"

#include <QObject>

// The charts, loaded by the program on first use.
class ChartsPlugin : public QObject, public ChartTools {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.kelo.pos.ChartTools/1.0")
    Q_INTERFACES(ChartTools)
public:
    QWidget *createColumnChart(const ColumnChart &chart,
                               std::function<void(bool over, int index)> hovered,
                               QWidget *parent) override;
};
