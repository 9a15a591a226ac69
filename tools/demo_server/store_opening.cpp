#include "store_opening.h"

#include "database.h"
#include "order_pricing.h"
#include "refusal.h"
#include "sample_dates.h"
#include "store.h"

#include <QFile>

#include <optional>

namespace {
// Whether `path` is a JSON document rather than a database file.
bool holdsJson(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(64).trimmed();
    return start.startsWith('{');
}

bool fill(Store &store, const QJsonObject &content, const QString &source, QString *error) {
    store.begin();
    try {
        // Another server starting on the same database may have filled it
        // while this one waited for the write lock.
        if (!store.isEmpty()) {
            store.rollback();
            return true;
        }
        if (!store.load(content, error)) {
            store.rollback();
            return false;
        }
        OrderPricing::completeStored(store);
        store.commit();
    } catch (const Refusal &refusal) {
        store.rollback();
        *error =
            QStringLiteral("%1: an order names what is not there: %2").arg(source, refusal.message);
        return false;
    } catch (const std::exception &failure) {
        store.rollback();
        *error = QStringLiteral("%1: %2").arg(source, QString::fromStdString(failure.what()));
        return false;
    }
    return true;
}
} // namespace

std::unique_ptr<Store> openStore(const QString &data, const QString &seed, QString *error) {
    std::optional<QJsonObject> earlier;
    const QString backup = data + QStringLiteral(".json-backup");
    if (!data.isEmpty() && !Database::namesPostgres(data) && holdsJson(data)) {
        earlier = Store::readFile(data, error);
        if (!earlier)
            return nullptr;
        if (QFile::exists(backup) || !QFile::rename(data, backup)) {
            *error =
                QStringLiteral("%1 holds data of the earlier kind, which cannot be moved to %2")
                    .arg(data, backup);
            return nullptr;
        }
    }
    // Puts the earlier file back where it was when its content could not move.
    const auto undo = [&] {
        if (earlier) {
            QFile::remove(data);
            QFile::remove(data + QStringLiteral("-wal"));
            QFile::remove(data + QStringLiteral("-shm"));
            QFile::rename(backup, data);
        }
    };

    auto database = Database::open(data, error);
    if (!database) {
        undo();
        return nullptr;
    }
    auto store = std::make_unique<Store>(std::move(database));
    if (!store->isEmpty())
        return store;
    const QString source = earlier          ? backup
                           : seed.isEmpty() ? QStringLiteral(":/demo_seed.json")
                                            : seed;
    auto content = earlier ? earlier : Store::readFile(source, error);
    if (content && !earlier)
        SampleDates::bringForward(*content, QDateTime::currentDateTimeUtc());
    if (!content || !fill(*store, *content, source, error)) {
        store.reset();
        undo();
        return nullptr;
    }
    return store;
}
