#pragma once

#include "reports/report_table.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A spreadsheet file (.xlsx: an Office Open XML workbook of one sheet) written
// from the rows of a report, and the small zip archive it is kept in. Texts are
// written as texts; amounts as numbers in a money format, days and hours as
// dates in a date or time format, so that a spreadsheet sums and sorts them.
// Nothing is compressed.
class Spreadsheet {
public:
    // The workbook with one sheet named `sheetName`.
    static QByteArray workbook(const QString &sheetName, const QList<ReportRow> &rows);

    // A zip archive of the named files, stored as they are.
    static QByteArray zip(const QList<QPair<QString, QByteArray>> &files);
};
