#pragma once

#include "contract/statistics/dashboard_stats_requests.h"
#include "records/statistics/dashboard_user_model.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace statistics {

class PeriodDateField;
class SelectedUsersList;
class UsersMultiSelect;

// The period of the administrator's statistics and the users they cover: the
// two days, the users' choice and "Search", which asks for the figures of the
// days and users chosen (none chosen: every user). Under them, when users are
// chosen, a strip with their names. The choice is kept by user id: what the
// strip shows is what "Search" sends.
class PeriodAdmin : public QWidget {
    Q_OBJECT
public:
    using Search = std::function<void(const DashboardStatsRequestAdmin &)>;

    PeriodAdmin(const QDateTime &initialDate, const QDateTime &finalDate,
                const QList<DashboardUserModel> &companyUsers, const QStringList &chosenIds,
                Search search, QWidget *parent = nullptr);

    PeriodDateField *initialField() const { return _initial; }
    PeriodDateField *finalField() const { return _final; }
    UsersMultiSelect *users() const { return _users; }
    QPushButton *searchButton() const { return _search; }
    // The strip of chosen names; null when none is chosen.
    SelectedUsersList *chosenStrip() const { return _strip; }

    DashboardStatsRequestAdmin request() const;
    // The chosen users' names, in the order of the users.
    QStringList chosenNames() const;

private:
    void showChosen();

    PeriodDateField *_initial;
    PeriodDateField *_final;
    UsersMultiSelect *_users;
    QPushButton *_search;
    QVBoxLayout *_column;
    SelectedUsersList *_strip = nullptr;
};

} // namespace statistics
