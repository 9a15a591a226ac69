/*
 * Shifts the dated rows of a seed, in place, by the whole months between the month it names and
 * the current one. bringForward() works out that one distance and walks datedTables, passing each
 * date a row has to moved(), which shifts it and holds it at `now`. The named month stays in the
 * content, so a second run over the same content would shift it again.
 */
#include "store/sample_dates.h"

#include <QJsonArray>

#include <algorithm>

namespace {
// The date fields of each table, those of a credit note's invoice included.
const struct {
    const char *table;
    QList<const char *> keys;
} datedTables[] = {
    {"orders", {"createdAt"}},
    {"invoices", {"invoiceDate", "createdAt"}},
    {"creditNotes", {"creditNoteDate", "invoiceDate", "createdAt"}},
    {"drawers", {"day"}},
};

QJsonValue moved(const QJsonValue &value, int months, const QDateTime &now) {
    // A day alone (a drawer's) moves as the documents of that day do.
    if (const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
        day.isValid() && value.toString().size() == 10)
        return std::min(day.addMonths(months), now.date()).toString(Qt::ISODate);
    QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!date.isValid())
        return value;
    // addMonths() stops at a month's last day: 31 January moved by 1 gives 28 or 29 February.
    date = date.addMonths(months);
    if (date > now)
        date = QDateTime(now.date(), std::min(date.time(), now.time()), date.timeSpec());
    return date.toString(Qt::ISODate);
}
} // namespace

void SampleDates::bringForward(QJsonObject &content, const QDateTime &now) {
    const QDate anchor = QDate::fromString(
        content.value(QLatin1String("datesRelativeTo")).toString() + QStringLiteral("-01"),
        Qt::ISODate);
    if (!anchor.isValid())
        return;
    const QDate today = now.date();
    // The day of the month plays no part: from 2024-11 to 2025-02 this is 12 + 2 - 11 = 3.
    const int months = (today.year() - anchor.year()) * 12 + today.month() - anchor.month();
    for (const auto &dated : datedTables) {
        QJsonArray rows = content.value(QLatin1String(dated.table)).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            for (const char *key : dated.keys) {
                if (row.contains(QLatin1String(key)))
                    row.insert(QLatin1String(key),
                               moved(row.value(QLatin1String(key)), months, now));
            }
            rows.replace(i, row);
        }
        content.insert(QLatin1String(dated.table), rows);
    }
}
