/*
 * Lets the user choose two days and hands them to a search callback. The two fields hold the only
 * copy of the choice: a click on the button makes request() read them at that moment, so changing
 * a day sends nothing by itself.
 */
#include "ui/statistics/period.h"

#include "platform/localization/i18n.h"
#include "ui/shared/layout/flow_layout.h"
#include "ui/statistics/period_date_field.h"

#include <QPushButton>

namespace statistics {

namespace {
const QString calendar = QStringLiteral(":/assets/icons/calendar.svg");
} // namespace

Period::Period(const QDateTime &initialDate, const QDateTime &finalDate, Search search,
               QWidget *parent)
    : QWidget(parent)
    , _initial(new PeriodDateField(PeriodDateField::dayOf(initialDate), QStringLiteral("InitDate")))
    , _final(new PeriodDateField(PeriodDateField::dayOf(finalDate), QStringLiteral("EndDate")))
    , _search(new QPushButton(i18n("Search"), this)) {
    setObjectName(QStringLiteral("period"));
    _initial->setObjectName(QStringLiteral("initialDate"));
    _final->setObjectName(QStringLiteral("finalDate"));
    _search->setCursor(Qt::PointingHandCursor);
    // The callback is called unchecked, so the caller must pass one that is not empty.
    connect(_search, &QPushButton::clicked, this,
            [this, search = std::move(search)] { search(request()); });

    auto *flow = new FlowLayout(this, 14);
    flow->setContentsMargins(0, 0, 0, 0);
    // The fields were created without a parent; labelled() puts each into its group, which owns it
    // from then on.
    flow->addWidget(
        PeriodDateField::labelled(calendar, QStringLiteral("InitDate"), _initial, this));
    flow->addWidget(PeriodDateField::labelled(calendar, QStringLiteral("EndDate"), _final, this));
    flow->addWidget(_search);
}

DashboardStatsRequest Period::request() const {
    return {PeriodDateField::startOf(_initial->day()), PeriodDateField::startOf(_final->day())};
}

} // namespace statistics
