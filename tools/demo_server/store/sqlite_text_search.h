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
    // Adds the function to an open SQLite connection. False, and the
    // connection left as it was, when it cannot be added safely: the driver
    // runs another SQLite library than the server links, or the database
    // keeps its texts in another encoding than UTF-8.
    static bool addTo(const QSqlDatabase &connection);
};
