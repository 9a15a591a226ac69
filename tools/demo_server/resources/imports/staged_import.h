#pragma once

#include "http/fields.h"
#include "http/reply.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Call;
class Store;

// An import of a data file, stored whole or not at all without holding the
// writer for its length: its rows are checked outside any writing
// transaction, on a snapshot, then staged in short writes between the other
// requests (invisible to them), and published by one short transaction,
// which first sees that nothing the checks read has changed since (else they
// run again). A refused, stopped or failed import publishes nothing; what a
// cut-off one staged is dropped at the next start.
namespace StagedImport {

// The rows an import stores, worked out by its checks.
class Plan {
public:
    // The identifier of the first new row.
    explicit Plan(qint64 nextId)
        : _nextId(nextId) {}

    // Stores `row` under the identifier of `existing`, or as a new row.
    // Returns the row as stored (with its "id").
    QJsonObject keep(QJsonObject row, const std::optional<QJsonObject> &existing);

    struct Row {
        QJsonObject row;
        bool replaces = false;
    };
    const QList<Row> &rows() const { return _rows; }

private:
    qint64 _nextId;
    QList<Row> _rows;
    QHash<qint64, qsizetype> _placeOfId;
};

// What an import does: the table it stores in, the tables its checks read
// (itself among them), and the checks, which read `store` and fill the plan
// or throw a Refusal naming the row.
struct Kind {
    QString name; // the import's kind, as its parts are kept
    QString table;
    QStringList reads;
    std::function<void(const Store &store, const QList<Fields> &rows, const Call &call, Plan &plan)>
        check;
};

// Runs the import the request carries (or keeps its part for the last).
Reply run(Store &store, const Call &call, const Kind &kind);

// For the tests: the rows staged by each write (by default a few hundred),
// and a call after each such write, on the import's thread.
void setStagingForTests(int rowsPerWrite, std::function<void()> afterEachWrite);

} // namespace StagedImport
