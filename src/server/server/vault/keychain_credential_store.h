#pragma once

#include "server/vault/credential_store.h"

// The platform's protected credential store (Secret Service, Windows Credential
// Manager, macOS Keychain) through qtkeychain, under one service name. It never
// falls back to a plain file: where no protected store exists, every operation
// fails.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service);

    QString service() const { return _service; }

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString _service;
};
