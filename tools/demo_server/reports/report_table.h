#pragma once

#include "store/money.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One cell of a report's table: a text, an amount, a day or an hour, kept as
// what it is, so that a spreadsheet (Spreadsheet) sums and sorts it and a
// printed report (ReportPdf) aligns and writes it.
struct ReportCell {
    enum class Kind { Text, Money, Day, Hour };
    Kind kind = Kind::Text;
    QString text = {};
    Money amount = {};
    QDateTime at = {}; // a day or an hour, as the shop's clock reads it

    static ReportCell ofText(const QString &text) { return {Kind::Text, text}; }
    static ReportCell ofMoney(Money amount) { return {Kind::Money, {}, amount}; }
    static ReportCell ofDay(const QDate &day) { return {Kind::Day, {}, {}, day.startOfDay()}; }
    static ReportCell ofHour(const QDateTime &at) { return {Kind::Hour, {}, {}, at}; }

    // How a printed report writes the cell.
    QString shown() const;
};

using ReportRow = QList<ReportCell>;
