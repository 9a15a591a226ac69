/*
 * Serves credential reads, writes and removals from an in-memory hash. Each operation calls
 * failIfAsked before it touches the hash, so a store told to fail leaves its entries as they were.
 */
#include "server/vault/memory_credential_store.h"

#include "server/vault/credential_store_error.h"

QCoro::Task<std::optional<QString>> MemoryCredentialStore::read(QString key) {
    // An error thrown here is kept in the coroutine's task and reaches the caller at its co_await,
    // not at the call.
    failIfAsked(QStringLiteral("read"), key);
    const auto it = _entries.constFind(key);
    if (it == _entries.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> MemoryCredentialStore::write(QString key, QString value) {
    failIfAsked(QStringLiteral("write"), key);
    _entries.insert(key, value);
    co_return;
}

QCoro::Task<> MemoryCredentialStore::remove(QString key) {
    failIfAsked(QStringLiteral("remove"), key);
    _entries.remove(key);
    co_return;
}

void MemoryCredentialStore::failIfAsked(const QString &what, const QString &key) const {
    if (_failing)
        throw CredentialStoreError(
            _reason, QStringLiteral("The credential store could not %1 %2: it is not available")
                         .arg(what, key)
                         .toStdString());
}
