// Signs in at a server and keeps the sign-in where KELO POS keeps its own: the
// server's address in the vault of this user's data folder, the token pair in
// the platform's credential store. An installed program started afterwards
// signs in again from them, as after a restart. For the checks of what is
// installed (tst_staged_install, scripts/package --check), in a throw-away
// home; never installed.
//   kelo_store_sign_in <server address> <user name>   (the password on stdin)
#include "contract/account/login_request.h"
#include "contract/account/token_model.h"
#include "server/account/auth_repository.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"

#include <QCoreApplication>
#include <QTextStream>

#include <QCoroTask>

#include <cstdio>
#include <exception>

namespace {
QCoro::Task<> storeSignIn(QString address, LoginRequest request, int *status) {
    try {
        const std::shared_ptr<VaultStorage> storage = VaultStorage::forThisUser();
        VaultStorage::install(storage);
        DatabaseService vault(storage);
        co_await vault.initDatabase();
        vault.setCustomApiUrl(address);
        storage->box().flush();
        RequestPipeline::useAccount(std::make_shared<ServerAccount>(storage));
        const std::optional<TokenModel> pair = co_await AuthRepository().login(request);
        if (!pair || !pair->isNotEmpty()) {
            std::fprintf(stderr, "kelo_store_sign_in: the server refused the sign-in\n");
            co_return;
        }
        co_await vault.setCredentials(*pair);
        *status = 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kelo_store_sign_in: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "kelo_store_sign_in: the sign-in could not be stored\n");
    }
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // The program's names: its data folder and its entries in the store.
    QCoreApplication::setOrganizationName(QStringLiteral("Kelo"));
    QCoreApplication::setApplicationName(QStringLiteral("KELO POS"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelo_store_sign_in <server address> <user name> "
                             "(the password on stdin)\n");
        return 2;
    }
    QTextStream input(stdin);
    const LoginRequest request{QString::fromLocal8Bit(argv[2]), input.readLine()};
    int status = 1;
    QCoro::waitFor(storeSignIn(QString::fromLocal8Bit(argv[1]), request, &status));
    VaultStorage::install(nullptr);
    RequestPipeline::useAccount(nullptr);
    return status;
}
