#pragma once

#include "store/money.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

// A spreadsheet file (.xlsx: an Office Open XML workbook of one sheet) written
// from rows of cells, and the small zip archive it is kept in. Texts are
// written as texts; amounts as numbers in a money format, days and hours as
// dates in a date or time format, so that a spreadsheet sums and sorts them.
// Nothing is compressed.
class DrawerSpreadsheet {
public:
    struct Cell {
        enum class Kind { Text, Money, Day, Hour };
        Kind kind = Kind::Text;
        QString text = {};
        Money amount = {};
        QDateTime at = {}; // a day or an hour, as the shop's clock reads it

        // How a printed report writes the cell.
        QString shown() const;
    };
    using Row = QList<Cell>;

    static Cell text(const QString &text) { return {Cell::Kind::Text, text}; }
    static Cell money(Money amount) { return {Cell::Kind::Money, {}, amount}; }
    static Cell day(const QDate &day) { return {Cell::Kind::Day, {}, {}, day.startOfDay()}; }
    static Cell hour(const QDateTime &at) { return {Cell::Kind::Hour, {}, {}, at}; }

    // The workbook with one sheet named `sheetName`.
    static QByteArray workbook(const QString &sheetName, const QList<Row> &rows);

    // A zip archive of the named files, stored as they are.
    static QByteArray zip(const QList<QPair<QString, QByteArray>> &files);
};
