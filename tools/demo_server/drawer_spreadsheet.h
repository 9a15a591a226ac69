#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// A spreadsheet file (.xlsx: an Office Open XML workbook of one sheet) written
// from rows of cells, and the small zip archive it is kept in. Texts are
// written as texts, numbers as numbers; nothing is compressed.
class DrawerSpreadsheet {
public:
    // A cell: a text, or a number when `isNumber`.
    struct Cell {
        QString text;
        double number = 0;
        bool isNumber = false;
    };
    using Row = QList<Cell>;

    static Cell text(const QString &text) { return {text, 0, false}; }
    static Cell number(double value) { return {{}, value, true}; }

    // The workbook with one sheet named `sheetName`.
    static QByteArray workbook(const QString &sheetName, const QList<Row> &rows);

    // A zip archive of the named files, stored as they are.
    static QByteArray zip(const QList<QPair<QString, QByteArray>> &files);
};
