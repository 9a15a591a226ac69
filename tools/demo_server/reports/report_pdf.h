#pragma once

#include "reports/report_table.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A report printed as an A4 PDF drawn with Qt's PDF writer: its first row is
// the heading, the others a table of up to five columns, amounts right-aligned,
// on as many pages as it takes.
class ReportPdf {
public:
    static QByteArray print(const QString &title, const QList<ReportRow> &rows);
};
