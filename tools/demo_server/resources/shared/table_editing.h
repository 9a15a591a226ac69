#pragma once

#include "resources/routes.h"
#include "store/store.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>

class Fields;

// What the usual edits of one table keep to: the rows of `table` whose
// `uniqueKeys` are all another row's (compared without regard to case) are
// refused with 406, the duplicate the client reports; a row something still
// uses (`inUse`) does not go.
struct TableRules {
    QString table;
    // The fields whose values no two rows share all at once; none for a table
    // that allows twins.
    QStringList uniqueKeys;
    // Why a row may not go, or nothing.
    std::function<std::optional<QString>(const Store &, qint64 id)> inUse;
    int inUseStatus = 409;
    // For a large table, the folded column (see TableShape) of the first
    // unique key, which narrows the rows compared.
    QString uniqueColumn = {};

    // Adds `row`, which carries its identifier.
    void insert(Store &store, const QJsonObject &row) const;
    // Replaces the row "id" of `row`.
    void replace(Store &store, const QJsonObject &row) const;
    // Removes the row `id` (404 when there is none) unless something uses it.
    void remove(Store &store, qint64 id) const;
};

// The create, update and delete operations of one table, the way most
// resources have them (`Api`: the resource's rows create, update and remove,
// whose requests are a record, the record with its "id" (UpdateRecordRequest)
// and the "id" alone): create adds a row, update replaces the row "id", remove
// removes it. Each answers nothing.
template <typename Api> struct TableEditing : TableRules {
    using Create = typename std::remove_cvref_t<decltype(Api::create)>::RequestType;
    using Update = typename std::remove_cvref_t<decltype(Api::update)>::RequestType;
    using Delete = typename std::remove_cvref_t<decltype(Api::remove)>::RequestType;

    // The stored row of a sent record, under the identifier `id`.
    std::function<QJsonObject(const Store &, const Create &, qint64 id)> row;

    void addTo(Routes &routes) const {
        routes.add(Api::create, [this](const Resources &r, const Call &, const Create &request) {
            insert(r.store, row(r.store, request, r.store.nextId(table)));
        });
        routes.add(Api::update, [this](const Resources &r, const Call &, const Update &request) {
            r.store.row(table, request.id);
            replace(r.store, row(r.store, request.record, request.id));
        });
        routes.add(Api::remove, [this](const Resources &r, const Call &, const Delete &request) {
            remove(r.store, request.id);
        });
    }
};

// The same, for a table whose rows are not typed yet: `row` reads the body.
struct UntypedTableEditing {
    QString table;
    // The stored row from a request body, under the identifier `id`.
    std::function<QJsonObject(const Store &, const Fields &, qint64 id)> row;
    QStringList uniqueKeys;
    std::function<std::optional<QString>(const Store &, qint64 id)> inUse;
    int inUseStatus = 409;
    QString uniqueColumn = {};

    TableRules rules() const { return {table, uniqueKeys, inUse, inUseStatus, uniqueColumn}; }

    Reply create(const Resources &resources, const Call &call) const;
    Reply update(const Resources &resources, const Call &call) const;
    Reply remove(const Resources &resources, const Call &call) const;
};
