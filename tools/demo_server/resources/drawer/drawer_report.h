#pragma once

#include "contract/drawer/generate_report_request.h"
#include "reports/report_table.h"
#include "resources/drawer/drawer_day.h"

#include <QList>
#include <QString>
#include <QStringList>

class Call;
class Store;

namespace drawer {

// The report of one cashier's drawer of one day, the same lines in the
// spreadsheet and in the printed report: a heading, the documents (what each
// payment left in the drawer; a refund as what it took out) with their total,
// then the figures: the opening amount, the takings and the refunds by
// payment type, the cash expected and counted, what was missing and left
// over, their difference and the closing cash, as the drawer page shows them.
// Its labels are the request's "translations", by position, or English where
// the request has fewer.
class DrawerReport {
public:
    // The report a request asks for: its collector (the caller when none),
    // day, document and payment types, and labels.
    static DrawerReport of(const Store &store, const Call &call,
                           const GenerateReportRequest &asked);

    // Whether the day has nothing to report: no document and no opening amount.
    bool isEmpty() const;
    QString title() const;
    QList<ReportRow> rows(const Store &store) const;

private:
    QString label(int index, const char *english) const;
    // A payment type ("Cash"...) in the report's words.
    QString typeText(const QString &type) const;
    QList<ReportRow> heading(const Store &store) const;
    QList<ReportRow> documentLines() const;
    QList<ReportRow> figures() const;

    Day _day;
    QList<DayDocument> _documents;
    QStringList _labels;
    QString _cashier;
};

} // namespace drawer
