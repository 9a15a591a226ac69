#pragma once

#include <QSqlDatabase>

// A search's test of each row, on SQLite: the SQL function holds(text, piece),
// true when `text` holds `piece` as it is (both are folded already), null
// when either is null. A search that reads every row's searched text costs
// a sixth less with it than with GLOB, which reads the text character by
// character; the piece is looked for with memchr and memcmp.
class SqliteTextSearch {
public:
    // The function's name in SQL.
    static constexpr const char *name = "holds";
    // rows_holding(texts, piece): how many of the rows' texts joined in
    // `texts`, kept apart by the byte 0xFF (which no UTF-8 text holds), hold
    // `piece`. A count of the rows that hold a text reads a few thousand such
    // joins instead of each of a hundred thousand rows (see the migrations).
    static constexpr const char *rowsHolding = "rows_holding";
    // Adds the functions to an open SQLite connection. False, and the
    // connection left as it was, when it cannot be added safely: the driver
    // runs another SQLite library than the server links, the database
    // keeps its texts in another encoding than UTF-8, or the server was built
    // without SQLite's library to link (see linked()).
    static bool addTo(const QSqlDatabase &connection);
    // Whether the server was built with SQLite's library, and so can add them.
    static bool linked();
};
