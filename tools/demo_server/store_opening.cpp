#include "store_opening.h"

#include "http/refusal.h"
#include "new_shop.h"
#include "resources/orders/order_pricing.h"
#include "resources/payments/voucher_pictures.h"
#include "store/database.h"
#include "store/missing_row.h"
#include "store/sample_dates.h"
#include "store/store.h"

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
    const auto namesWhatIsNotThere = [&](const QString &what) {
        store.rollback();
        *error = QStringLiteral("%1: an order names what is not there: %2").arg(source, what);
        return false;
    };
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
        return namesWhatIsNotThere(refusal.message);
    } catch (const MissingRow &missing) {
        return namesWhatIsNotThere(missing.message);
    } catch (const std::exception &failure) {
        store.rollback();
        *error = QStringLiteral("%1: %2").arg(source, QString::fromStdString(failure.what()));
        return false;
    }
    return true;
}

// Makes the file `path` readable and writable by its owner only, before the
// database is written into it: it holds the shop's customers and accounts.
bool createPrivately(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// What an empty database is filled with, and from where (for the errors).
std::optional<QJsonObject> firstContent(const StoreStart &start, QString &source, QString *error,
                                        QString *newShopCode) {
    if (!start.seed.isEmpty() || start.demo) {
        source = start.seed.isEmpty() ? QStringLiteral(":/demo_seed.json") : start.seed;
        auto content = Store::readFile(source, error);
        if (content)
            SampleDates::bringForward(*content, QDateTime::currentDateTimeUtc());
        return content;
    }
    source = QStringLiteral("the new shop");
    const std::optional<QString> password =
        start.adminPassword ? start.adminPassword(error) : std::nullopt;
    if (!password) {
        if (!start.adminPassword)
            *error = QStringLiteral("a new shop needs its administrator's password");
        return std::nullopt;
    }
    const QString code = NewShop::newCompanyCode();
    if (newShopCode)
        *newShopCode = code;
    return NewShop::content(*password, code);
}
} // namespace

std::unique_ptr<Store> openStore(const StoreStart &start, QString *error, QString *newShopCode) {
    const QString &data = start.data;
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
    const bool newFile = !data.isEmpty() && !Database::namesPostgres(data) && !QFile::exists(data);
    // Takes away a file made here, and puts the earlier file back where it
    // was, when the content could not move in.
    const auto undo = [&] {
        if (earlier || newFile) {
            QFile::remove(data);
            QFile::remove(data + QStringLiteral("-wal"));
            QFile::remove(data + QStringLiteral("-shm"));
        }
        if (earlier)
            QFile::rename(backup, data);
    };
    if (newFile && !createPrivately(data, error)) {
        undo();
        return nullptr;
    }
    auto database = Database::open(data, error, start.databasePassword);
    if (!database) {
        undo();
        return nullptr;
    }
    auto store = std::make_unique<Store>(std::move(database));
    if (!store->isEmpty()) {
        try {
            store->begin();
            VoucherPictures::keyStored(*store);
            // An import cut off (the process killed, the machine off) left
            // rows staged that nothing will publish. Another server of the
            // database staging now finds its rows gone and checks again.
            store->dropAllStaged();
            store->commit();
        } catch (const std::exception &failure) {
            store->rollback();
            *error = QString::fromStdString(failure.what());
            return nullptr;
        }
        return store;
    }
    QString source = backup;
    const auto content = earlier ? earlier : firstContent(start, source, error, newShopCode);
    if (!content || !fill(*store, *content, source, error)) {
        store.reset();
        undo();
        return nullptr;
    }
    return store;
}
