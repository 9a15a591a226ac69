#pragma once

#include "contract/shared/page_query.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

class Store;

// A list searched, sorted and paged by the database: only the rows of the
// asked page are read. The stored table is "t" in `from`; the search looks for the folded text in
// `searched` (accents and case ignored, as ListPage does); a sort is one of `sorts`, by the list
// row's key path in lower case ("order.total"). Ties keep the list's own order
// (oldest first, or newest first for the documents).
struct SqlList {
    // A condition and the values of its "?", in order.
    struct Filter {
        QString sql;
        QVariantList values;
    };
    // The rows of one page and where it stands in the whole.
    struct Window {
        QList<QJsonObject> rows;
        int total = 0;
        int page = 1;
    };

    QString from = {};
    QStringList searched = {};
    // The full-text table over the searched columns (see migrations.cpp),
    // which finds a text of three characters or more without reading every
    // row; without it, for a shorter text or one many rows hold, the
    // searched columns are read (through their index: see the migrations).
    QString textIndex = {};
    // The table's searched texts joined a few rows at a time (see the
    // migrations), from which a search of the one searched column without
    // filters counts the rows that hold its text.
    QString searchParts = {};
    QList<std::pair<QString, QString>> sorts = {};
    bool newestFirst = false;

    // The page `query` asks for, with `filters` applied; `alsoFound` are
    // further conditions any of which, like a searched column, lets a row
    // match the search text. Nothing when the query sorts by a key this list
    // does not sort in SQL: the caller sorts the built rows then.
    std::optional<Window> window(const Store &store, const PageQuery &query,
                                 const QList<Filter> &filters = {},
                                 const QList<Filter> &alsoFound = {}) const;

    // The search text of a query as the columns hold texts; empty for none.
    static QString wanted(const PageQuery &query);

private:
    // Beyond this many rows found, a search is counted and paged by reading
    // the rows' searched columns; below it, by the rows found.
    static constexpr int foundAtMost = 1000;
    // The text index gives more: reading each row it finds costs less than
    // reading every row's searched columns up to about this many.
    static constexpr int indexedAtMost = 2000;
    // The row numbers `sql` selects (its first column), when fewer than `atMost`.
    std::optional<QList<qint64>> foundRows(const Store &store, const QString &sql,
                                           const QVariantList &values, int atMost) const;
    // Whether the text index can find `text`.
    bool indexable(const Store &store, const QString &text) const;
    // The rows the text index finds holding `text`, when it can and they are few.
    std::optional<QList<qint64>> indexed(const Store &store, const QString &text) const;
};
