#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// What the database keeps beside each stored row (the row itself is JSON):
// columns derived from it, for the lists to search and sort in SQL, and links,
// the identifiers it names (a client, the products of its lines...), for the
// lookups that would otherwise read every row. Both are written with the row,
// in the same transaction, and must match the tables the migrations create.
struct TableShape {
    struct Column {
        QString name;
        std::function<QVariant(const QJsonObject &row)> value;
    };
    struct Link {
        QString name; // the row's key, or "lines.id" for a key of each element of a list
        std::function<QList<qint64>(const QJsonObject &row)> values;
    };

    QString table;
    bool textIds = false; // users have text identifiers
    QList<Column> columns;
    QList<Link> links;

    // The shape of every table of the seed file, in its order.
    static const QList<TableShape> &all();
    static const TableShape &of(const QString &table);
};
