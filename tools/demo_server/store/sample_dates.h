#pragma once

#include <QDateTime>
#include <QJsonObject>

// Keeps the sample shop's documents recent: a seed that names the month its
// dates were written for ("datesRelativeTo": "YYYY-MM") has the dates of its
// orders, invoices and credit notes moved by whole months to the current one,
// so this month and last month always have sales. A date that would then lie
// after `now` is brought back to today, no later than `now`.
class SampleDates {
public:
    static void bringForward(QJsonObject &content, const QDateTime &now);
};
