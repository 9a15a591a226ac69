#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// What the database keeps beside each stored row (the row itself is JSON):
// columns derived from it, for the lists to search and sort in SQL, and links,
// the identifiers it names (a client, the products of its lines...), for the
// lookups that would otherwise read every row. Both are written with the row,
// in the same transaction, and must match the tables the migrations create.
// Some columns are copied from the rows a row names (Copied).
struct TableShape {
    struct Column {
        QString name;
        std::function<QVariant(const QJsonObject &row)> value;
    };
    struct Link {
        QString name; // the row's key, or "lines.id" for a key of each element of a list
        std::function<QList<qint64>(const QJsonObject &row)> values;
    };

    // A column of another table's row that this row names (the order's
    // client's name), copied as that row is now: the store copies it when
    // either row is written.
    struct Copied {
        QString name;       // this table's column
        QString from;       // the other table
        QString fromColumn; // its column
        QString by;         // this table's column that holds the other row's "id"
    };

    // A column that joins other columns of the row (copied ones too), kept
    // apart by `separator`: the one column a search of the list reads.
    struct Joined {
        QString name;
        QStringList columns;
    };
    // A character no one types, between the texts a search column joins.
    static constexpr char16_t separator = 0x1f;

    // Rows of a table of their own, one per element of a list of the row (a
    // document's lines), written and removed with the row and found by its
    // number ("seq"): what the dashboard sums by product.
    struct Items {
        QString table;
        QStringList columns;
        std::function<QList<QVariantList>(const QJsonObject &row)> rows;
        // The statement that adds one: the row's table and number, then `columns`.
        QString insert() const;
    };

    QString table;
    bool textIds = false; // users have text identifiers
    QList<Column> columns;
    QList<Link> links;
    QList<Copied> copied = {};
    QList<Joined> joined = {};
    std::optional<Items> items = {};

    // The shape of every table of the seed file, in its order.
    static const QList<TableShape> &all();
    static const TableShape &of(const QString &table);
    // A text as the search and sort columns keep it: lower case, accents removed.
    static QString folded(const QString &text);
};
