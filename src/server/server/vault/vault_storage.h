#pragma once

#include "server/vault/turn_queue.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class Box;
class BoxStore;
class CredentialStore;

// What every DatabaseService works on: the box store with the vault's box, the
// protected credential store, and an in-memory copy of the protected entries that
// views read while they are being built (the company's two passwords).
//
// The program installs one at start-up, before the registry is filled; a
// DatabaseService made without a storage uses the installed one at each call, so
// any DatabaseService serves. Where none was installed (tests that never open the
// vault), a storage in memory only is used, which touches no file and no keyring.
class VaultStorage {
public:
    static const QString boxName;     // "DIDOreze"
    static const QString serviceName; // the program's name in the credential store

    VaultStorage(std::shared_ptr<BoxStore> boxes, std::shared_ptr<CredentialStore> credentials);
    ~VaultStorage();

    // The box store in the program's data folder of this user and the platform's
    // credential store. A box left in the user's documents folder by an earlier
    // version (a folder often synced to a cloud) is moved into the data folder
    // first; where that fails, the box is used where it is.
    static std::shared_ptr<VaultStorage> forThisUser();
    // Boxes in memory and a credential store in memory.
    static std::shared_ptr<VaultStorage> inMemory();

    static std::shared_ptr<VaultStorage> program();
    // Makes `storage` the program's; null goes back to none.
    static void install(std::shared_ptr<VaultStorage> storage);

    BoxStore &boxes() { return *_boxes; }
    CredentialStore &credentials() { return *_credentials; }

    // The vault's box, opened on first use; opening it again is harmless.
    Box &box();
    bool isOpen() const { return _box != nullptr; }

    // One operation of the protected store at a time, in the order asked: a
    // reading of the token pair sees the pair whole, as every change asked before
    // it left it, and no change asked after it. Each DatabaseService operation on
    // the store takes one turn for all its steps.
    TurnQueue::Awaiter credentialTurn() { return _credentialTurns.next(); }

    std::optional<QString> secret(const QString &key) const;
    void setSecret(const QString &key, const std::optional<QString> &value);

    // Counts the writes of the token pair and the emptyings of the vault, from
    // the moment each is asked for: a refresh stores its pair only while the pair
    // it renewed is still the one in force. Read just before a reading of the pair
    // is asked for, it names the pair that reading gives: it is the same again
    // only while no change has been asked for since.
    quint64 credentialsVersion() const { return _credentialsVersion; }
    void credentialsChanging() { ++_credentialsVersion; }

private:
    std::shared_ptr<BoxStore> _boxes;
    std::shared_ptr<CredentialStore> _credentials;
    std::shared_ptr<Box> _box;
    QHash<QString, QString> _secrets;
    quint64 _credentialsVersion = 0;
    TurnQueue _credentialTurns;
};
