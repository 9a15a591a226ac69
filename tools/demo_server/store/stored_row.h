#pragma once

#include "store/money.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// A row as the store keeps it (a JSON object in the shape of the seed file),
// read field by field: the one set of readers every resource and report
// uses. A missing field, or one of another JSON type, reads as empty, 0 or
// false; amounts are kept in whole cents and read as Money. The rows of each
// table have a type of their own that names their fields (store/rows/).
class StoredRow {
public:
    StoredRow() = default;
    // Implicit: a stored row is read wherever one is handed over.
    StoredRow(QJsonObject row)
        : _row(std::move(row)) {}

    const QJsonObject &json() const { return _row; }
    bool isEmpty() const { return _row.isEmpty(); }

    QJsonValue value(const char *key) const { return _row.value(QLatin1String(key)); }
    QString text(const char *key) const { return value(key).toString(); }
    qint64 integer(const char *key) const { return value(key).toInteger(); }
    double number(const char *key) const { return value(key).toDouble(); }
    bool flag(const char *key) const { return value(key).toBool(); }
    Money amount(const char *key) const { return Money::stored(value(key)); }
    QJsonArray list(const char *key) const { return value(key).toArray(); }
    QJsonObject object(const char *key) const { return value(key).toObject(); }
    // A text, or none where the row holds none (null, missing, another type).
    std::optional<QString> optionalText(const char *key) const {
        const QJsonValue found = value(key);
        return found.isString() ? std::optional(found.toString()) : std::nullopt;
    }

    qint64 id() const { return integer("id"); }

protected:
    QJsonObject _row;
};
