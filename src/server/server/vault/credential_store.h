#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

// The protected credential store that keeps the sign-in tokens and the company's
// passwords out of every file. Operations complete later; each failure is thrown
// as a VaultError.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The stored text, or nothing when the entry is absent.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing an absent entry succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;
};
