#pragma once

#include "server/vault/credential_store.h"
#include "server/vault/credential_store_error.h"

#include <QHash>

// A credential store that keeps its entries in memory for the life of the object:
// the store of tests, and of a vault that was never given the platform's store.
// It can be told to fail, to stand for a store that cannot be reached or refuses.
class MemoryCredentialStore : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    const QHash<QString, QString> &entries() const { return _entries; }
    void setFailing(bool failing,
                    CredentialStoreError::Reason reason = CredentialStoreError::Reason::Missing) {
        _failing = failing;
        _reason = reason;
    }

private:
    void failIfAsked(const QString &what, const QString &key) const;

    QHash<QString, QString> _entries;
    bool _failing = false;
    CredentialStoreError::Reason _reason = CredentialStoreError::Reason::Missing;
};
