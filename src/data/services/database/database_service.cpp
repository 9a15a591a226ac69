/*
 * Spreads the local vault over two stores: ordinary entries go to the box, while tokens and the
 * company's two passwords go to the credential store. VaultStorage also keeps secrets in memory;
 * open fills in the company passwords there, so getCompanyInformation can answer without waiting.
 * destroy empties both stores and the secrets in memory.
 */
#include "data/services/database/database_service.h"

#include "data/services/database/box.h"
#include "data/services/database/vault_storage.h"
#include "domain/services/database/credential_store.h"
#include "domain/services/database/vault_error.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVault, "kelo.vault")

const QString DatabaseService::userInfoKey = QStringLiteral("UserInfo");
const QString DatabaseService::companyKey = QStringLiteral("Company");
const QString DatabaseService::productsKey = QStringLiteral("Products");
const QString DatabaseService::kitchenFamilyKey = QStringLiteral("kitchenFamily");
const QString DatabaseService::customApiUrlKey = QStringLiteral("customApiUrl");
const QString DatabaseService::userTokenKey = QStringLiteral("UserToken");
const QString DatabaseService::userRefreshTokenKey = QStringLiteral("UserRefreshToken");
const QString DatabaseService::wsPasswordKey = QStringLiteral("wsPassword");
const QString DatabaseService::electronicSignaturePasswordKey =
    QStringLiteral("electronicSignaturePassword");

namespace {
using Storage = std::shared_ptr<VaultStorage>;

const QStringList &companyPasswordKeys() {
    static const QStringList keys{DatabaseService::wsPasswordKey,
                                  DatabaseService::electronicSignaturePasswordKey};
    return keys;
}

const QStringList &tokenKeys() {
    static const QStringList keys{DatabaseService::userTokenKey,
                                  DatabaseService::userRefreshTokenKey};
    return keys;
}

// The box entries that emptying the vault deletes, in order; "customApiUrl" stays.
const QStringList &userBoxKeys() {
    static const QStringList keys{DatabaseService::companyKey, DatabaseService::userInfoKey,
                                  DatabaseService::productsKey, DatabaseService::kitchenFamilyKey};
    return keys;
}

const QStringList &protectedKeys() {
    static const QStringList keys{
        DatabaseService::userTokenKey, DatabaseService::userRefreshTokenKey,
        DatabaseService::wsPasswordKey, DatabaseService::electronicSignaturePasswordKey};
    return keys;
}

// Keeps a missing entry (nullopt) apart from a stored empty text, which comes back as an empty
// string.
std::optional<QString> textEntry(Box &box, const QString &key) {
    if (!box.contains(key))
        return std::nullopt;
    return box.get(key).toString();
}

// The coroutines take the storage by value: a temporary DatabaseService may be
// gone before they finish.

QCoro::Task<> open(Storage storage) {
    Box &box = storage->box();
    // The passwords belong to the company entry: without one, the credential store is not asked at
    // all.
    if (!box.contains(DatabaseService::companyKey))
        co_return;
    for (const QString &key : companyPasswordKeys()) {
        try {
            storage->setSecret(key, co_await storage->credentials().read(key));
        } catch (const VaultError &error) {
            // The program still starts; the company's password reads as absent.
            qCWarning(lcVault) << error.what();
            storage->setSecret(key, std::nullopt);
        }
    }
}

// The copy in memory goes first, so the secret reads as absent at once, even while the store is
// still removing it or when that removal fails. The key is taken by value to outlast the wait.
QCoro::Task<> removeProtected(Storage storage, QString key) {
    storage->setSecret(key, std::nullopt);
    co_await storage->credentials().remove(key);
}

// Remove and flush belong together, so that the deletion does not wait for some later write.
void removeFromBox(VaultStorage &storage, const QString &key) {
    storage.box().remove(key);
    storage.box().flush();
}

// Works in three passes: tokens, box entries, then the protected keys. The last pass covers the
// tokens again, so a token whose removal failed at first gets a second try. Only VaultError is
// collected; another exception ends the work at once.
QCoro::Task<> destroy(Storage storage) {
    std::optional<VaultError> firstFailure;
    const auto keep = [&firstFailure](const VaultError &error) {
        if (!firstFailure)
            firstFailure = error;
    };
    // A failing step does not keep the others from emptying what they can: a
    // sign-out must not leave the user's data behind because one store failed.
    for (const QString &key : tokenKeys()) {
        try {
            co_await removeProtected(storage, key);
        } catch (const VaultError &error) {
            keep(error);
        }
    }
    for (const QString &key : userBoxKeys()) {
        try {
            if (key == DatabaseService::companyKey) {
                // Dropped from memory before the company entry is removed, so the passwords are
                // gone from there even when the box then throws.
                for (const QString &password : companyPasswordKeys())
                    storage->setSecret(password, std::nullopt);
            }
            removeFromBox(*storage, key);
        } catch (const VaultError &error) {
            keep(error);
        }
    }
    for (const QString &key : protectedKeys()) {
        try {
            co_await removeProtected(storage, key);
        } catch (const VaultError &error) {
            keep(error);
        }
    }
    // Thrown only after the last pass. If removing "UserToken" and "Company" both fail, the caller
    // sees the error of "UserToken"; a later successful retry does not clear it.
    if (firstFailure)
        throw *firstFailure;
}

// The co_return makes this a coroutine, so a failure of the box is thrown where the task is
// awaited, not from the call itself.
QCoro::Task<> deleteProducts(Storage storage) {
    removeFromBox(*storage, DatabaseService::productsKey);
    co_return;
}
} // namespace

DatabaseService::DatabaseService(std::shared_ptr<VaultStorage> storage)
    : _storage(std::move(storage)) {
}

// A default-constructed service has no storage of its own and falls back to the program's shared
// one; a storage given to the constructor takes precedence.
std::shared_ptr<VaultStorage> DatabaseService::storage() const {
    return _storage ? _storage : VaultStorage::program();
}

QCoro::Task<> DatabaseService::initDatabase() {
    return open(storage());
}

QCoro::Task<> DatabaseService::destroyDatabase() {
    return destroy(storage());
}

QVariantMap DatabaseService::getUserInformation() const {
    return storage()->box().get(userInfoKey).toMap();
}

QVariantMap DatabaseService::getCompanyInformation() const {
    const Storage vault = storage();
    // No company gives an empty map, without even the password keys.
    if (!vault->box().contains(companyKey))
        return {};
    QVariantMap company = vault->box().get(companyKey).toMap();
    for (const QString &key : companyPasswordKeys()) {
        const std::optional<QString> password = vault->secret(key);
        // A password that is not in memory goes in as an invalid QVariant, so both keys are
        // present whenever a company is stored.
        company.insert(key, password ? QVariant(*password) : QVariant());
    }
    return company;
}

QCoro::Task<> DatabaseService::deleteProductsInPricesList() {
    return deleteProducts(storage());
}

std::optional<QString> DatabaseService::getKitchenFamily() const {
    return textEntry(storage()->box(), kitchenFamilyKey);
}

void DatabaseService::setKitchenFamily(const QString &family) {
    storage()->box().put(kitchenFamilyKey, family);
}

std::optional<QString> DatabaseService::getCustomApiUrl() const {
    return textEntry(storage()->box(), customApiUrlKey);
}

void DatabaseService::setCustomApiUrl(const QString &url) {
    storage()->box().put(customApiUrlKey, url);
}
