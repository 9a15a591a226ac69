#pragma once

#include "contract/statistics/dashboard_stats_requests.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace statistics {

class PeriodDateField;

// The period of the signed-in user's statistics: the initial and final day,
// each with its picker, and "Search", which asks for the figures of the days
// chosen (an initial day after the final one is sent as chosen). The parts
// wrap onto further lines on a narrow window.
class Period : public QWidget {
    Q_OBJECT
public:
    using Search = std::function<void(const DashboardStatsRequest &)>;

    Period(const QDateTime &initialDate, const QDateTime &finalDate, Search search,
           QWidget *parent = nullptr);

    PeriodDateField *initialField() const { return _initial; }
    PeriodDateField *finalField() const { return _final; }
    QPushButton *searchButton() const { return _search; }

    DashboardStatsRequest request() const;

private:
    PeriodDateField *_initial;
    PeriodDateField *_final;
    QPushButton *_search;
};

} // namespace statistics
