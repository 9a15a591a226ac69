#pragma once

#include "contract/account/token_model.h"

#include <QString>
#include <QtGlobal>

#include <QCoroTask>

#include <memory>

class VaultStorage;

// The account the server client works for: the server's address and the
// signed-in user's token pair, both kept in a vault. Start-up hands the
// program's to the request pipeline (RequestPipeline::useAccount); the network
// code reads no vault of its own.
class ServerAccount {
public:
    // A reading of the pair and the vault's credentials version it was read at
    // (DatabaseService::credentialsVersion): while the version is the same, no
    // other pair has been asked to be stored and the vault not to be emptied.
    struct Reading {
        TokenModel pair;
        quint64 version = 0;
    };

    explicit ServerAccount(std::shared_ptr<VaultStorage> vault);

    // Nobody signed in and the default address, in a vault in memory only.
    static std::shared_ptr<ServerAccount> inMemory();

    // The stored address as it was typed; the default one (ServerSettings) when
    // none is stored or the vault cannot be read.
    QString address() const;

    quint64 version() const;
    // The stored pair; a missing token reads as the empty text.
    QCoro::Task<TokenModel> credentials() const;
    QCoro::Task<Reading> read() const;
    QCoro::Task<> store(TokenModel tokens) const;
    // Empties the vault (all but the server address) and opens it again.
    QCoro::Task<> clear() const;

private:
    std::shared_ptr<VaultStorage> _vault;
};
