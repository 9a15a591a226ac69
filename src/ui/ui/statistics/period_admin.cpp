/*
 * Lets an administrator choose two days and a set of users, and hands both to a search callback.
 * The ids held by UsersMultiSelect are the one source of the users' choice: the strip, the names
 * and the request are derived from them. A changed choice rebuilds the strip at once, while the
 * callback runs only on a click of the button.
 */
#include "ui/statistics/period_admin.h"

#include "platform/localization/i18n.h"
#include "ui/shared/layout/flow_layout.h"
#include "ui/statistics/period_date_field.h"
#include "ui/statistics/selected_users_list.h"
#include "ui/statistics/users_multi_select.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace statistics {

namespace {
const QString calendar = QStringLiteral(":/assets/icons/calendar.svg");
const QString people = QStringLiteral(":/assets/icons/navigation/people.svg");
} // namespace

PeriodAdmin::PeriodAdmin(const QDateTime &initialDate, const QDateTime &finalDate,
                         const QList<DashboardUserModel> &companyUsers,
                         const QStringList &chosenIds, Search search, QWidget *parent)
    : QWidget(parent)
    , _initial(new PeriodDateField(PeriodDateField::dayOf(initialDate), QStringLiteral("InitDate")))
    , _final(new PeriodDateField(PeriodDateField::dayOf(finalDate), QStringLiteral("EndDate")))
    , _users(new UsersMultiSelect(companyUsers, chosenIds))
    , _search(new QPushButton(i18n("Search"), this))
    , _column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("periodAdmin"));
    _initial->setObjectName(QStringLiteral("initialDate"));
    _final->setObjectName(QStringLiteral("finalDate"));
    _search->setCursor(Qt::PointingHandCursor);
    // Three times as wide as a day field.
    _users->setMinimumWidth(_initial->minimumWidth() * 3 / 2);
    // With a day field at least 100 wide, the users' choice may take from 150 to 300.
    _users->setMaximumWidth(_initial->minimumWidth() * 3);
    connect(_search, &QPushButton::clicked, this,
            [this, search = std::move(search)] { search(request()); });
    connect(_users, &UsersMultiSelect::choiceChanged, this, [this] { showChosen(); });

    // The fields wrap in a widget of their own, so that the column can keep the strip below them
    // however many lines they take.
    auto *fields = new QWidget(this);
    auto *flow = new FlowLayout(fields, 14);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(
        PeriodDateField::labelled(calendar, QStringLiteral("InitDate"), _initial, fields));
    flow->addWidget(PeriodDateField::labelled(calendar, QStringLiteral("EndDate"), _final, fields));
    flow->addWidget(PeriodDateField::labelled(people, QStringLiteral("Users"), _users, fields));
    flow->addWidget(_search);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(8);
    _column->addWidget(fields);
    // The select emits nothing for the ids it was built with, so the first strip is made here.
    showChosen();
}

QStringList PeriodAdmin::chosenNames() const {
    QStringList names;
    for (const DashboardUserModel &user : _users->users()) {
        if (_users->chosenIds().contains(user.userId))
            names << user.name;
    }
    return names;
}

// Both days go out as midnight at their start, the final one included.
DashboardStatsRequestAdmin PeriodAdmin::request() const {
    return {PeriodDateField::startOf(_initial->day()), PeriodDateField::startOf(_final->day()),
            _users->chosenIds(), chosenNames()};
}

// Replaces the strip as a whole, since SelectedUsersList takes its texts only when built. The
// pointer is cleared before the early return, so that chosenStrip() is null when nobody is chosen.
void PeriodAdmin::showChosen() {
    delete _strip;
    _strip = nullptr;
    QStringList shown;
    for (const DashboardUserModel &user : _users->users()) {
        // entryText() tells users of the same name apart in the strip; the request carries the
        // bare names.
        if (_users->chosenIds().contains(user.userId))
            shown << _users->entryText(user);
    }
    if (shown.isEmpty())
        return;
    _strip = new SelectedUsersList(shown, this);
    _column->addWidget(_strip);
}

} // namespace statistics
