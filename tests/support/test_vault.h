#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class CredentialStore;
class MemoryCredentialStore;
class ServerAccount;
class VaultStorage;

// A vault for one test: its box in a temporary folder, its protected entries in
// memory. While the object lives it is also the program's vault, so code that
// makes its own DatabaseService reaches it, and the server account the request
// pipeline is handed; the previous ones come back after.
class TestVault {
public:
    TestVault();
    ~TestVault();
    TestVault(const TestVault &) = delete;
    TestVault &operator=(const TestVault &) = delete;

    std::shared_ptr<VaultStorage> storage() const { return _storage; }
    MemoryCredentialStore &credentials() const { return *_credentials; }
    QString directory() const { return _dir.path(); }
    QString boxFilePath() const;

    // Stores the user information entry "UserInfo" as sign-in would, with only
    // the values a test names.
    void putUserInformation(const QVariant &information);
    void storeUser(const QString &role, const QStringList &roleRoutes);

    // A fresh storage over the same folder, as after a restart of the program; it
    // keeps the protected entries and becomes the program's vault and account.
    std::shared_ptr<VaultStorage> reopen();
    // The same, but its protected entries go to `store` (one that answers late,
    // say) from now on; credentials() no longer sees them.
    std::shared_ptr<VaultStorage> reopenWith(std::shared_ptr<CredentialStore> store);

private:
    QTemporaryDir _dir;
    std::shared_ptr<MemoryCredentialStore> _credentials;
    std::shared_ptr<VaultStorage> _storage;
    std::shared_ptr<VaultStorage> _previous;
    std::shared_ptr<ServerAccount> _previousAccount;
};
