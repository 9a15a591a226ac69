/*
 * Puts a temporary vault in the two program-wide places, VaultStorage and RequestPipeline, and
 * gives both back their previous holders at the end. Nested vaults must therefore end in the
 * reverse order of their making. The constructor makes its first storage through reopen(), the
 * same path as a simulated restart.
 */
#include "test_vault.h"

#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/vault/box.h"
#include "server/vault/box_store.h"
#include "server/vault/memory_credential_store.h"
#include "server/vault/vault_storage.h"

TestVault::TestVault()
    : _credentials(std::make_shared<MemoryCredentialStore>())
    , _previous(VaultStorage::program())
    , _previousAccount(RequestPipeline::account()) {
    reopen();
}

TestVault::~TestVault() {
    _storage.reset();
    VaultStorage::install(_previous);
    RequestPipeline::useAccount(_previousAccount);
}

void TestVault::putUserInformation(const QVariant &information) {
    _storage->box().put(QStringLiteral("UserInfo"), information);
}

void TestVault::storeUser(const QString &role, const QStringList &roleRoutes) {
    // Replaces the whole "UserInfo" entry: values put there earlier are gone.
    putUserInformation(
        QVariantMap{{QStringLiteral("role"), role}, {QStringLiteral("roleRoutes"), roleRoutes}});
}

QString TestVault::boxFilePath() const {
    return _storage->boxes().filePathOf(VaultStorage::boxName);
}

std::shared_ptr<VaultStorage> TestVault::reopen() {
    return reopenWith(_credentials);
}

std::shared_ptr<VaultStorage> TestVault::reopenWith(std::shared_ptr<CredentialStore> store) {
    // The new storage reads the same folder, so what the old one has not written yet must reach
    // the disk first. In the constructor's call there is no old storage.
    if (_storage && _storage->isOpen())
        _storage->box().flush();
    _storage =
        std::make_shared<VaultStorage>(std::make_shared<BoxStore>(_dir.path()), std::move(store));
    VaultStorage::install(_storage);
    RequestPipeline::useAccount(std::make_shared<ServerAccount>(_storage));
    return _storage;
}
