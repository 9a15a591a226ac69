#pragma once

#include "records/statistics/dashboard_state_model_admin.h"
#include "ui/statistics/period_admin.h"

#include <QScrollArea>

namespace statistics {

class DashboardFiguresView;

// The administrator's statistics in one scrolling column: the period with the
// users' choice (`chosenIds` ticked), then the figures of `model`.
class DashboardMainViewAdmin : public QScrollArea {
    Q_OBJECT
public:
    DashboardMainViewAdmin(const DashboardStateModelAdmin &model, const QStringList &chosenIds,
                           PeriodAdmin::Search search, QWidget *parent = nullptr);

    PeriodAdmin *period() const { return _period; }
    DashboardFiguresView *figures() const { return _figures; }

private:
    PeriodAdmin *_period;
    DashboardFiguresView *_figures;
};

} // namespace statistics
