#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// A column of a CustomDataTable over rows of type Row, declared as data. A
// list page lists its columns once, e.g.
//
//     QList<TableColumn<ClientModel>> columns{
//         {.header = "Name", .text = [](const ClientModel &c) { return c.name; },
//          .sortKey = "Name"},
//         {.header = "Actions", .widget = [this](const ClientModel &c, QWidget *parent) {
//              return actionButtons(c, parent); }},
//     };
//     table->setContent(columns, clients);
inline constexpr Qt::Alignment defaultCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

template <typename Row> struct TableColumn {
    QString header; // a translation key, unless translateHeader is off
    std::function<QString(const Row &)> text{};
    QString sortKey{}; // when set, the header carries a sort control for this key
    Qt::Alignment alignment = defaultCellAlignment;
    int maxWidth = 150; // logical pixels; longer texts end in an ellipsis (0: no limit)
    bool translateHeader = true;
    std::function<QString(const Row &)> tooltip{};
    std::function<QColor(const Row &)> color{}; // a status colour for the text (invalid: none)
    // A widget shown in the cell instead of the text (buttons, fields, chips).
    std::function<QWidget *(const Row &, QWidget *parent)> widget{};
    // The header is never cut, however narrow the table (a column of check
    // boxes, whose title alone says what they are for).
    bool wholeHeader = false;
    // A text that must stay readable (a product's name): the column keeps room
    // for this many letters on a line (or its longest text, when that is
    // shorter) however narrow the table, and it takes the spare room before the
    // other columns. 0: none.
    int minLetters = 0;
    // A text too long for its column breaks into as many lines as the row
    // holds, the last ending in an ellipsis if even they are too few.
    bool wraps = false;
    // The line (1 to 4) that shows this column's text in the narrow form of a
    // list, where a phone-wide window shows each record in a few lines rather
    // than in squeezed columns; 0: left out of it. See CustomDataTable.
    int narrowLine = 0;
    // What the narrow form shows for this column, where its cell alone would
    // not say what it is (an amount without its header); `text` when unset.
    std::function<QString(const Row &)> narrowText{};
};

// The same column over row indexes, as the table's model reads it.
struct DataColumn {
    QString header;
    QString sortKey;
    Qt::Alignment alignment;
    int maxWidth = 0;
    bool translateHeader = true;
    std::function<QString(int)> text;
    std::function<QString(int)> tooltip;
    std::function<QColor(int)> color;
    std::function<QWidget *(int, QWidget *)> widget;
    bool wholeHeader = false;
    int minLetters = 0;
    bool wraps = false;
    int narrowLine = 0;
    std::function<QString(int)> narrowText;

    template <typename Row>
    static DataColumn from(const TableColumn<Row> &column,
                           const std::shared_ptr<const QList<Row>> &rows) {
        DataColumn erased{column.header,
                          column.sortKey,
                          column.alignment,
                          column.maxWidth,
                          column.translateHeader,
                          {},
                          {},
                          {},
                          {},
                          column.wholeHeader,
                          column.minLetters,
                          column.wraps,
                          column.narrowLine,
                          {}};
        if (column.text)
            erased.text = [rows, f = column.text](int row) { return f(rows->at(row)); };
        if (column.tooltip)
            erased.tooltip = [rows, f = column.tooltip](int row) { return f(rows->at(row)); };
        if (column.color)
            erased.color = [rows, f = column.color](int row) { return f(rows->at(row)); };
        if (column.widget)
            erased.widget = [rows, f = column.widget](int row, QWidget *parent) {
                return f(rows->at(row), parent);
            };
        if (column.narrowText)
            erased.narrowText = [rows, f = column.narrowText](int row) { return f(rows->at(row)); };
        return erased;
    }
};
