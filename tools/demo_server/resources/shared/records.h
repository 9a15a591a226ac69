#pragma once

#include "contract/catalog/family_model.h"
#include "contract/catalog/tax_model.h"
#include "contract/clients/client_model.h"
#include "platform/json/json_record.h"
#include "store/rows/product_row.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Store;

// The records the client reads, built from the stored rows field by field:
// whole numbers as integers, amounts as reals, embedded records expanded, so
// that the client's strict readers accept them whatever the seed file wrote.
class Records {
public:
    explicit Records(const Store &store)
        : _store(store) {}

    static QJsonValue real(const QJsonValue &value);
    static QJsonValue integer(const QJsonValue &value);
    static QJsonValue textOrNull(const QJsonValue &value);
    // A record of the shared ones as a JSON object, for the answers that are
    // still built as JSON.
    template <typename Record> static QJsonObject written(const Record &record) {
        return QJsonDocument::fromJson(Json::encode(record)).object();
    }
    // The value sent, or null when the request left it out.
    template <typename T> static QJsonValue orNull(const std::optional<T> &value) {
        return value ? QJsonValue(*value) : QJsonValue::Null;
    }

    // Whether a record carries the company's secrets (the ERP's and the
    // signature's passwords, and the company code the tills register with):
    // only for who edits the company, and never in a list.
    enum class Secrets { Left, Given };

    QJsonObject company(Secrets secrets = Secrets::Left) const;
    QJsonObject user(const StoredRow &stored, Secrets secrets = Secrets::Left) const;
    // `record` with its "photo" (and its company's) as a whole address when it
    // names one of this server's pictures ("/..."), which are served from `origin`.
    static QJsonObject addressed(QJsonObject record, const QString &origin);
    QJsonObject parameter(const StoredRow &stored) const;
    QJsonObject tax(const StoredRow &stored) const;
    TaxModel taxModel(const StoredRow &stored) const;
    QJsonObject warehouse(const StoredRow &stored) const;
    QJsonObject family(const StoredRow &stored) const;
    FamilyModel familyModel(const StoredRow &stored) const;
    QJsonObject product(const ProductRow &stored) const;
    QJsonObject seller(const StoredRow &stored) const;
    QJsonValue sellerOrNull(const QJsonValue &id) const;
    QJsonObject client(const StoredRow &stored) const;
    ClientModel clientModel(const StoredRow &stored) const;
    // A price-range row as the product searches carry it (every amount a real).
    QJsonObject priceRow(const StoredRow &stored) const;
    // A price-range row as the price-range page lists it.
    QJsonObject priceRange(const StoredRow &stored) const;
    // The price-range rows of these products.
    QJsonArray priceRowsOf(const QList<qint64> &productIds) const;

    // Every row of a table through one of the builders above.
    template <typename Build> QJsonArray all(const QString &table, Build build) const;

private:
    // The company's identifier, which many records carry.
    QJsonValue companyId() const;
    QJsonValue parameterOrNull(const QJsonValue &id) const;
    // The taxes of a family or product ("family", "product") as their link records.
    QJsonArray linkedTaxes(const QString &owner, qint64 ownerId, const QJsonArray &taxIds) const;

    // The row of a small table (parameters, families, taxes, warehouses,
    // sellers) that many records of one answer embed: read once per answer.
    std::optional<QJsonObject> found(const QString &table, qint64 id) const;

    // The record `build` makes of that row, made once per answer; null when
    // there is no such row.
    QJsonValue built(const QString &table, qint64 id,
                     const std::function<QJsonObject(const StoredRow &)> &build) const;

    const Store &_store;
    mutable QHash<QString, QHash<qint64, std::optional<QJsonObject>>> _found;
    mutable QHash<QString, QHash<qint64, QJsonValue>> _built;
};

#include "store/store.h"

template <typename Build> QJsonArray Records::all(const QString &table, Build build) const {
    QJsonArray list;
    for (const QJsonObject &row : _store.rows(table))
        list.append(build(row));
    return list;
}
