#pragma once

#include "records/statistics/dashboard_state_model.h"
#include "ui/statistics/period.h"

#include <QScrollArea>

namespace statistics {

class DashboardFiguresView;

// The signed-in user's statistics in one scrolling column: the period, then
// the figures of `model`.
class DashboardMainView : public QScrollArea {
    Q_OBJECT
public:
    DashboardMainView(const DashboardStateModel &model, Period::Search search,
                      QWidget *parent = nullptr);

    Period *period() const { return _period; }
    DashboardFiguresView *figures() const { return _figures; }

private:
    Period *_period;
    DashboardFiguresView *_figures;
};

// The scrolling column of a statistics page around `period` and `figures`.
void layOutMainView(QScrollArea *view, QWidget *period, QWidget *figures);

} // namespace statistics
