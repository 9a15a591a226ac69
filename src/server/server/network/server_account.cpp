#include "server/network/server_account.h"

#include "server/network/server_settings.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"

ServerAccount::ServerAccount(std::shared_ptr<VaultStorage> vault)
    : _vault(std::move(vault)) {
}

std::shared_ptr<ServerAccount> ServerAccount::inMemory() {
    return std::make_shared<ServerAccount>(VaultStorage::inMemory());
}

QString ServerAccount::address() const {
    std::optional<QString> address;
    try {
        address = DatabaseService(_vault).getCustomApiUrl();
    } catch (...) {
        // A vault that cannot be read means the default address.
        address.reset();
    }
    return address.value_or(ServerSettings().defaultAddress());
}

quint64 ServerAccount::version() const {
    return DatabaseService(_vault).credentialsVersion();
}

QCoro::Task<TokenModel> ServerAccount::credentials() const {
    co_return co_await DatabaseService(_vault).getCredentials();
}

QCoro::Task<ServerAccount::Reading> ServerAccount::read() const {
    DatabaseService vault(_vault);
    // The version before the reading is asked for: the reading takes its place
    // in the vault's line at once, after every change asked for until now.
    const quint64 version = vault.credentialsVersion();
    const TokenModel pair = co_await vault.getCredentials();
    co_return Reading{pair, version};
}

QCoro::Task<> ServerAccount::store(TokenModel tokens) const {
    co_await DatabaseService(_vault).setCredentials(tokens);
}

QCoro::Task<> ServerAccount::clear() const {
    DatabaseService vault(_vault);
    co_await vault.destroyDatabase();
    co_await vault.initDatabase();
}
