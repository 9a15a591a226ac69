#include "resources/imports/staged_import.h"

#include "http/api_call.h"
#include "http/api_server.h"
#include "http/refusal.h"
#include "resources/imports/import_parts.h"
#include "store/store.h"
#include "store/stored_row.h"

#include <QUuid>
#include <QVariantMap>

#include <atomic>

namespace {
// Rows a staging write holds: a few milliseconds of the writer each.
std::atomic<int> rowsPerWrite{250};
std::function<void()> afterEachWrite;

// Rounds an import checks and stages before it gives up over lists that
// keep changing. With the drop of its last staging, each round is one of the
// few pieces of slow work a request may ask for (ApiServer): past them the
// server would answer "busy" with that staging left until the next start.
constexpr int maxRounds = 3;

Refusal stoppingNow() {
    return Refusal(503, QStringLiteral("The server is stopping; nothing of the import was kept. "
                                       "Send it again shortly."));
}

// A database that did not take a staging write, as the client is told.
Refusal refusalFor(const DatabaseFailure &failure) {
    using Kind = DatabaseFailure::Kind;
    switch (failure.kind) {
    case Kind::Unkeepable:
        return Refusal(422, QStringLiteral("The import holds a text the database cannot keep."));
    case Kind::Full:
        return Refusal(503, QStringLiteral("The server's disk is full: nothing of the import was "
                                           "kept; try again once space is made."));
    case Kind::Busy:
    case Kind::Conflict:
    case Kind::Unreachable:
        return Refusal(503, QStringLiteral("The database is busy with other work; nothing of the "
                                           "import was kept. Send it again shortly."));
    case Kind::Failed:
    case Kind::NeedsWriting:
        break;
    }
    throw failure;
}

QVariantMap mapOf(const QHash<QString, qint64> &versions) {
    QVariantMap map;
    for (auto it = versions.cbegin(); it != versions.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The import's checks on a snapshot, then its rows staged in short writes,
// after the rows of its run before (`previousKey`) are dropped: the key
// they are staged under, how many, and the versions of what the checks read.
QVariantMap checkAndStage(Store &store, const Call &call, const StagedImport::Kind &kind,
                          const QString &previousKey) {
    try {
        std::optional<StagedImport::Plan> plan;
        QHash<QString, qint64> versions;
        store.begin(Database::Intent::Read);
        try {
            const QList<Fields> rows = ImportParts::gather(store, call, kind.name);
            plan.emplace(store.nextId(kind.table));
            kind.check(store, rows, call, *plan);
            versions = store.versions(kind.reads);
            store.rollback();
        } catch (...) {
            store.rollback();
            throw;
        }
        if (!previousKey.isEmpty())
            ApiServer::writeBetween([&] { store.dropStaged(kind.table, previousKey); });
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QList<StagedImport::Plan::Row> &rows = plan->rows();
        try {
            const qsizetype step = rowsPerWrite.load();
            for (qsizetype first = 0; first < rows.size(); first += step) {
                if (ApiServer::stopping())
                    throw stoppingNow();
                ApiServer::writeBetween([&] {
                    for (qsizetype i = first; i < std::min(first + step, rows.size()); ++i)
                        store.stage(kind.table, key, i, rows.at(i).row, rows.at(i).replaces);
                });
                if (afterEachWrite)
                    afterEachWrite();
            }
        } catch (...) {
            // What is left is dropped at the next start.
            try {
                ApiServer::writeBetween([&] { store.dropStaged(kind.table, key); });
            } catch (...) {
            }
            throw;
        }
        return {{QStringLiteral("key"), key},
                {QStringLiteral("count"), rows.size()},
                {QStringLiteral("versions"), mapOf(versions)}};
    } catch (const DatabaseFailure &failure) {
        throw refusalFor(failure);
    }
}
} // namespace

namespace StagedImport {

QJsonObject Plan::keep(QJsonObject row, const std::optional<QJsonObject> &existing) {
    const qint64 id = existing ? StoredRow(*existing).id() : _nextId++;
    row.insert(QStringLiteral("id"), id);
    // A row this import stored already, named again: the later replaces it.
    if (const auto place = _placeOfId.constFind(id); place != _placeOfId.cend()) {
        _rows[*place].row = row;
        return row;
    }
    _placeOfId.insert(id, _rows.size());
    _rows.append({row, existing.has_value()});
    return row;
}

Reply run(Store &store, const Call &call, const Kind &kind) {
    if (ImportParts::keep(store, call, kind.name))
        return Reply::done();
    QString previousKey;
    for (int round = 1;; ++round) {
        // Each round checks again what changed since the round before.
        const QVariantMap staged =
            call.outside(SlowWork::Importing,
                         QStringLiteral("import %1, round %2").arg(kind.name).arg(round),
                         [&store, call, kind, previousKey] {
                             return QVariant(checkAndStage(store, call, kind, previousKey));
                         })
                .toMap();
        const QString key = staged.value(QStringLiteral("key")).toString();
        if (mapOf(store.versions(kind.reads)) == staged.value(QStringLiteral("versions")).toMap() &&
            store.stagedCount(kind.table, key) ==
                staged.value(QStringLiteral("count")).toLongLong()) {
            ImportParts::close(store, call, kind.name);
            store.publish(kind.table, key);
            return Reply::done();
        }
        if (round == maxRounds) {
            // The writer held here would undo the drop with the refusal:
            // it goes in a turn of its own (else at the next start).
            call.outside(SlowWork::Importing, QStringLiteral("import %1, dropped").arg(kind.name),
                         [&store, kind, key] {
                             try {
                                 ApiServer::writeBetween(
                                     [&] { store.dropStaged(kind.table, key); });
                             } catch (...) {
                             }
                             return QVariant();
                         });
            throw Refusal(503, QStringLiteral("The lists this import checks kept changing while "
                                              "it was checked; nothing of it was kept. Send it "
                                              "again shortly."));
        }
        previousKey = key;
    }
}

void setStagingForTests(int rows, std::function<void()> afterEach) {
    rowsPerWrite = rows;
    afterEachWrite = std::move(afterEach);
}

} // namespace StagedImport
