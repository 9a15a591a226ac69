/*
 * Builds and holds what the vault works on: a box store and a credential store, either the user's
 * own or both in memory. One shared instance is set by install and handed out by program. The
 * secrets are a separate copy: setSecret changes only that copy, never the credential store.
 */
#include "server/vault/vault_storage.h"

#include "server/vault/box.h"
#include "server/vault/box_store.h"
#include "server/vault/keychain_credential_store.h"
#include "server/vault/memory_credential_store.h"

#include <QStandardPaths>

const QString VaultStorage::boxName = QStringLiteral("DIDOreze");
const QString VaultStorage::serviceName = QStringLiteral("KELO POS");

namespace {
// A function-local static is made on first use, so it does not depend on the order in which
// globals are initialised.
std::shared_ptr<VaultStorage> &installed() {
    static std::shared_ptr<VaultStorage> storage;
    return storage;
}
} // namespace

VaultStorage::VaultStorage(std::shared_ptr<BoxStore> boxes,
                           std::shared_ptr<CredentialStore> credentials)
    : _boxes(std::move(boxes))
    , _credentials(std::move(credentials)) {
}

VaultStorage::~VaultStorage() = default;

std::shared_ptr<VaultStorage> VaultStorage::forThisUser() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto boxes = std::make_shared<BoxStore>(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    if (!boxes->moveIn(boxName, documents))
        boxes = std::make_shared<BoxStore>(documents);
    return std::make_shared<VaultStorage>(std::move(boxes),
                                          std::make_shared<KeychainCredentialStore>(serviceName));
}

std::shared_ptr<VaultStorage> VaultStorage::inMemory() {
    return std::make_shared<VaultStorage>(std::make_shared<BoxStore>(QString()),
                                          std::make_shared<MemoryCredentialStore>());
}

std::shared_ptr<VaultStorage> VaultStorage::program() {
    auto &storage = installed();
    // The fallback is kept, so later callers share its entries. A later install replaces it, but
    // whoever still holds the old pointer goes on using the old storage.
    if (!storage)
        storage = inMemory();
    return storage;
}

void VaultStorage::install(std::shared_ptr<VaultStorage> storage) {
    installed() = std::move(storage);
}

Box &VaultStorage::box() {
    if (!_box)
        _box = _boxes->openBox(boxName);
    return *_box;
}

std::optional<QString> VaultStorage::secret(const QString &key) const {
    const auto it = _secrets.constFind(key);
    if (it == _secrets.cend())
        return std::nullopt;
    return *it;
}

void VaultStorage::setSecret(const QString &key, const std::optional<QString> &value) {
    // An empty text is kept as a value; only nullopt drops the entry, after which secret gives
    // nullopt for that key.
    if (value)
        _secrets.insert(key, *value);
    else
        _secrets.remove(key);
}
