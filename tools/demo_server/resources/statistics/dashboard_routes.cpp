// The statistics of the dashboard (dashboard_figures.h): the signed-in user's
// own ("/Dashboard/GetStats") and, for a role with the user filter, those of
// chosen users, or of everyone ("/Dashboard/GetStatsAdmin"). Without dates
// the period runs from the first day of last month to today.
#include "resources/statistics/dashboard_routes.h"
#include "contract/api_operations.h"
#include "contract/statistics/dashboard_stats_requests.h"
#include "http/refusal.h"
#include "resources/statistics/dashboard_figures.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <optional>

namespace {
using statistics::Period;

// The period asked for: from `initial` to `final`, the first day of last
// month and today where the request names none.
Period requestPeriod(const std::optional<QDateTime> &initial,
                     const std::optional<QDateTime> &final) {
    const QDate today = QDate::currentDate();
    const QDate lastMonth = today.addMonths(-1);
    return {initial ? initial->date() : QDate(lastMonth.year(), lastMonth.month(), 1),
            final ? final->date() : today};
}
} // namespace

namespace statistics {

Reply ownStats(const Resources &r, const Call &call) {
    const auto request = wire::requestOf<DashboardStatsRequest>(call);
    QJsonObject answer =
        dashboardFigures(r.store, requestPeriod(request.initialDate, request.finalDate),
                         {call.userId()}, call.origin());
    answer.insert(QStringLiteral("products"), QJsonArray());
    return Reply::json(answer);
}

Reply usersStats(const Resources &r, const Call &call) {
    const auto request = wire::requestOf<DashboardStatsRequestAdmin>(call);
    const Period period = requestPeriod(request.initialDate, request.finalDate);
    QJsonArray companyUsers;
    QHash<QString, QString> names;
    qint64 position = 0;
    for (const UserRow user : r.store.rows(QStringLiteral("users"))) {
        const QString id = user.userId();
        names.insert(id, user.name());
        companyUsers.append(QJsonObject{
            {QStringLiteral("id"), ++position},
            {QStringLiteral("userId"), id},
            {QStringLiteral("userName"), user.value("userName")},
            {QStringLiteral("name"), user.value("name")},
        });
    }
    // The users asked for, each of whom must be one of the company's.
    QSet<QString> chosen;
    QJsonArray chosenNames;
    if (request.users) {
        for (const QString &id : *request.users) {
            if (!names.contains(id))
                throw Refusal::badInput(QStringLiteral("\"users\" names an unknown user."));
            if (!chosen.contains(id))
                chosenNames.append(names.value(id));
            chosen.insert(id);
        }
    }
    QJsonObject answer = dashboardFigures(r.store, period, chosen, call.origin());
    for (const char *key : {"invoicesDone", "ordersDone"})
        answer.remove(QLatin1String(key));
    answer.insert(QStringLiteral("companyUsers"), companyUsers);
    answer.insert(QStringLiteral("selectedUsers"), chosenNames);
    return Reply::json(answer);
}

} // namespace statistics

void addStatisticsRoutes(Routes &routes) {
    routes.add(api("POST /Dashboard/GetStats"), statistics::ownStats);
    routes.add(api("POST /Dashboard/GetStatsAdmin"), statistics::usersStats);
}
