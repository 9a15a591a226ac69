/*
 * Keeps the parts of a large import in the import_parts table until the last one arrives, then
 * joins them into one list. partOf() reads and checks the part a request names; keep() stores a
 * part before the last, gather() reads the stored ones back at the last and adds that request's
 * own rows, and close() deletes them. Stored parts are found by import id, user and kind together,
 * so equal ids of two users do not mix. keep() has to be asked first, since gather() takes its
 * request for the last part. gather() deletes nothing, so the stored parts remain until close() or
 * their expiry.
 */
#include "resources/imports/import_parts.h"

#include "contract/shared/limits.h"
#include "http/api_call.h"
#include "http/refusal.h"
#include "store/store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
// How long the parts of an import wait for its last.
constexpr qint64 keptMilliseconds = 60 * 60 * 1000;

// Once partOf() returns one, 1 <= number <= count <= Limits::maxImportParts holds, and the
// functions below count on it.
struct Part {
    QString importId;
    qint64 number = 0;
    qint64 count = 0;
};

// The part a request names; none when it names none.
std::optional<Part> partOf(const Call &call) {
    const QUrlQuery &query = call.query();
    // Any one of the three parameters makes the request a part. One that names only some of them
    // is then refused below, and not imported as if it were a whole list.
    if (!query.hasQueryItem(QStringLiteral("importId")) &&
        !query.hasQueryItem(QStringLiteral("part")) && !query.hasQueryItem(QStringLiteral("parts")))
        return std::nullopt;
    static const QRegularExpression idShape(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    Part part;
    part.importId = query.queryItemValue(QStringLiteral("importId"));
    // toLongLong() gives 0 for a missing or malformed number, so these flags tell whether there
    // was a number at all.
    bool numbered = false;
    bool counted = false;
    part.number = query.queryItemValue(QStringLiteral("part")).toLongLong(&numbered);
    part.count = query.queryItemValue(QStringLiteral("parts")).toLongLong(&counted);
    if (!idShape.match(part.importId).hasMatch())
        throw Refusal::badInput(
            QStringLiteral("\"importId\" must be 1 to 64 letters, digits or dashes."));
    if (!numbered || !counted || part.count < 1 || part.count > Limits::maxImportParts ||
        part.number < 1 || part.number > part.count)
        throw Refusal::badInput(QStringLiteral("\"part\" must be from 1 to \"parts\", which is "
                                               "at most %1.")
                                    .arg(Limits::maxImportParts));
    return part;
}

// Undoes what keep() stored, a compact JSON array of row objects. Text that is not an array would
// give no rows.
QList<Fields> rowsOf(const QString &body) {
    QList<Fields> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(body.toUtf8()).array())
        rows.append(Fields(row.toObject()));
    return rows;
}

void refuseBeyondTotal(qint64 rows) {
    if (rows > Limits::maxImportTotalRows)
        throw Refusal::badInput(
            QStringLiteral("An import may hold at most %1 rows.").arg(Limits::maxImportTotalRows));
}
} // namespace

namespace ImportParts {

bool keep(Store &store, const Call &call, const QString &kind) {
    const std::optional<Part> part = partOf(call);
    // The last part is never stored, as its rows come with the request that imports them. With
    // "parts=1" the only part is also the last, so it goes straight on.
    if (!part || part->number == part->count)
        return false;
    const QList<Fields> rows = call.rows();
    const QVariantList key{part->importId, call.userId(), kind};
    const QString ofThisImport = QStringLiteral("import_id = ? AND user_id = ? AND kind = ?");
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Runs before the sums and counts below, so that expired parts of any user weigh neither on
    // the row total nor on the number of open imports.
    store.change(QStringLiteral("DELETE FROM import_parts WHERE kept_at < ?"),
                 {now - keptMilliseconds});
    // Leaves out the stored copy of this same part, which is about to be replaced. With two parts
    // of 1000 rows kept, sending part 2 again with 900 counts 1900 and not 2900. COALESCE covers
    // the first part, when there is nothing to sum.
    const qint64 kept =
        store
            .value(QStringLiteral("SELECT COALESCE(SUM(row_count), 0) FROM import_parts WHERE %1 "
                                  "AND part <> ?")
                       .arg(ofThisImport),
                   key + QVariantList{part->number})
            .toLongLong();
    refuseBeyondTotal(kept + rows.size());
    // Each import kept open holds its parts on the server's disk: a user
    // has a few at a time.
    const bool opened =
        store
            .value(QStringLiteral("SELECT COUNT(*) FROM import_parts WHERE %1").arg(ofThisImport),
                   key)
            .toLongLong() > 0;
    // Only an import with no part kept yet is held to the limit, so one already begun can go on
    // while the user is at it. The id and the kind are joined by a space, which an id cannot
    // contain, so two different pairs do not read the same.
    if (!opened && store.value(QStringLiteral("SELECT COUNT(DISTINCT import_id || ' ' || kind) "
                                              "FROM import_parts WHERE user_id = ?"),
                               {call.userId()})
                           .toLongLong() >= Limits::maxOpenImports)
        throw Refusal(429, QStringLiteral("%1 imports of yours wait for their last part; send "
                                          "their last parts, or wait an hour, before another.")
                               .arg(Limits::maxOpenImports));
    // A part sent again (its answer lost) replaces the one kept.
    store.change(QStringLiteral("DELETE FROM import_parts WHERE %1 AND part = ?").arg(ofThisImport),
                 key + QVariantList{part->number});
    QJsonArray body;
    for (const Fields &row : rows)
        body.append(row.object());
    // The key fills the first three columns, so its order must stay import id, user, kind, as in
    // the conditions above.
    store.change(
        QStringLiteral("INSERT INTO import_parts (import_id, user_id, kind, part, "
                       "body, row_count, kept_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        key + QVariantList{part->number,
                           QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)),
                           rows.size(), now});
    return true;
}

QList<Fields> gather(const Store &store, const Call &call, const QString &kind) {
    QList<Fields> rows = call.rows();
    const std::optional<Part> part = partOf(call);
    if (!part || part->count == 1)
        return rows;
    // Expired parts are filtered out here because this function cannot delete them: the store is
    // const, and the cleaning happens only when some part is kept.
    const QList<QVariantList> earlier = store.records(
        QStringLiteral("SELECT part, body, row_count FROM import_parts WHERE import_id = ? AND "
                       "user_id = ? AND kind = ? AND part < ? AND kept_at >= ? ORDER BY part"),
        {part->importId, call.userId(), kind, part->count,
         QDateTime::currentMSecsSinceEpoch() - keptMilliseconds});
    // keep() deletes a part before storing it again, so each number is there once and counting is
    // enough: with "parts=4", exactly 3 must be found.
    if (earlier.size() != part->count - 1)
        throw Refusal(409, QStringLiteral("%1 of the import's %2 parts came before its last; "
                                          "send the import again.")
                               .arg(earlier.size())
                               .arg(part->count - 1));
    // Adds up the stored row counts first, so a list that is too long is refused before its bodies
    // are parsed. The last part's rows were not in the sums keep() checked.
    qint64 total = rows.size();
    for (const QVariantList &stored : earlier)
        total += stored.at(2).toLongLong();
    refuseBeyondTotal(total);
    QList<Fields> all;
    for (const QVariantList &stored : earlier)
        all += rowsOf(stored.at(1).toString());
    // The request's own rows go last, which restores the order of the list before it was split.
    all += rows;
    return all;
}

void close(Store &store, const Call &call, const QString &kind) {
    const std::optional<Part> part = partOf(call);
    // The same test as in gather(): a request that gathered no stored parts has none to drop.
    if (!part || part->count == 1)
        return;
    store.change(QStringLiteral("DELETE FROM import_parts WHERE import_id = ? AND user_id = ? AND "
                                "kind = ?"),
                 {part->importId, call.userId(), kind});
}

} // namespace ImportParts
