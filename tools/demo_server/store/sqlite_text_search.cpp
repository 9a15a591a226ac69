#include "store/sqlite_text_search.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#ifdef KELO_SQLITE_FUNCTIONS
#include <sqlite3.h>

#include <string_view>

namespace {
std::string_view textOf(sqlite3_value *value) {
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return {bytes ? bytes : "", std::size_t(sqlite3_value_bytes(value))};
}

// Null when either argument is null, as SQL's own functions answer.
bool answeredNull(sqlite3_context *context, sqlite3_value **arguments) {
    if (sqlite3_value_type(arguments[0]) != SQLITE_NULL &&
        sqlite3_value_type(arguments[1]) != SQLITE_NULL)
        return false;
    sqlite3_result_null(context);
    return true;
}

void holds(sqlite3_context *context, int, sqlite3_value **arguments) {
    if (answeredNull(context, arguments))
        return;
    // Both in UTF-8, where a piece found among the bytes starts and ends on
    // whole characters. A column's text is read as the row keeps it; a bound
    // parameter (UTF-16 from Qt) is converted once, the first time.
    const std::string_view piece = textOf(arguments[1]);
    const std::string_view text = textOf(arguments[0]);
    sqlite3_result_int(context, text.find(piece) != std::string_view::npos);
}

void countRowsHolding(sqlite3_context *context, int, sqlite3_value **arguments) {
    if (answeredNull(context, arguments))
        return;
    const std::string_view piece = textOf(arguments[1]);
    const auto *bytes = static_cast<const char *>(sqlite3_value_blob(arguments[0]));
    std::string_view texts(bytes ? bytes : "", std::size_t(sqlite3_value_bytes(arguments[0])));
    // A piece (UTF-8) holds no 0xFF, so it is never found across two rows;
    // a row that holds it twice counts once.
    qint64 count = 0;
    for (std::size_t at = texts.find(piece); at != std::string_view::npos; at = texts.find(piece)) {
        ++count;
        const std::size_t end = texts.find('\xff', at + piece.size());
        if (end == std::string_view::npos)
            break;
        texts.remove_prefix(end + 1);
    }
    sqlite3_result_int64(context, count);
}

QVariant firstValue(const QSqlDatabase &connection, const QString &sql) {
    QSqlQuery query(connection);
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}
} // namespace

bool SqliteTextSearch::linked() {
    return true;
}

bool SqliteTextSearch::addTo(const QSqlDatabase &connection) {
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The handle is only this library's to use when the driver runs this very
    // library (a driver built with a copy of its own would say another build).
    if (firstValue(connection, QStringLiteral("SELECT sqlite_source_id()")).toString() !=
            QLatin1String(sqlite3_sourceid()) ||
        firstValue(connection, QStringLiteral("PRAGMA encoding")).toString() !=
            QLatin1String("UTF-8"))
        return false;
    auto *database = *static_cast<sqlite3 *const *>(handle.constData());
    const auto add = [database](const char *function, auto *run) {
        return sqlite3_create_function_v2(database, function, 2,
                                          SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                          nullptr, run, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    return database && add(name, holds) && add(rowsHolding, countRowsHolding);
}
#else
bool SqliteTextSearch::linked() {
    return false;
}

bool SqliteTextSearch::addTo(const QSqlDatabase &) {
    return false;
}
#endif
