#include "app/app_startup.h"

#include "app/my_app.h"
#include "app/set_up_locators.h"
#include "domain/account/sign_in_again.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/connection/connection_monitor.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/account/auth_repository.h"
#include "server/network/http_client.h"
#include "server/network/network_access.h"
#include "server/network/refresh_gate.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/network/server_probe.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/sign_in_again/sign_in_again_dialog.h"
#include "ui/shared/pictures/qt_picture_cache.h"

#include <QPointer>

namespace {
// Every exchange with the server tells the program's pages whether it is there.
void watchConnection() {
    auto *connection = locator.registerSingleton(std::make_unique<ConnectionMonitor>());
    connection->setProbe(&ServerProbe::reach);
    HttpClient::reportTo(connection);
    locator.get<UIBloc>()->watch(connection);
}

QCoro::Task<std::optional<TokenModel>> noPair() {
    co_return std::nullopt;
}

// A sign-in the server forgot (it restarted) is renewed with the user's
// password, asked over the page on show, which stays as it was.
void askPasswordOver(MyApp *window) {
    auto *again = locator.registerSingleton(std::make_unique<SignInAgain>(
        *locator.get<DatabaseService>(),
        [window](SignInAgain &asking) { SignInAgainDialog::open(window, asking); },
        std::make_shared<AuthRepository>()));
    RefreshGate::usePasswordPrompt(
        [again = QPointer<SignInAgain>(again)] { return again ? again->renewed() : noPair(); });
}
} // namespace

QCoro::Task<std::unique_ptr<MyApp>> AppStartup::start(Preferences *preferences,
                                                      std::shared_ptr<VaultStorage> vault,
                                                      QString systemLanguage) {
    QtPictureCache::bypass();
    // Every DatabaseService, the registry's included, works on this vault, and
    // the server client on the account it keeps.
    RequestPipeline::useAccount(std::make_shared<ServerAccount>(vault));
    VaultStorage::install(vault);
    // The registry's vault, which the pages are handed (the drafts' folder is
    // its), works on this one by name.
    setUpLocators(preferences, std::move(vault));
    watchConnection();
    co_await locator.get<DatabaseService>()->initDatabase();
    Localization::instance().init(preferences, systemLanguage);
    auto window = std::make_unique<MyApp>(preferences);
    askPasswordOver(window.get());
    window->show();
    co_return window;
}

void AppStartup::finish(std::unique_ptr<MyApp> window) {
    RefreshGate::usePasswordPrompt(nullptr);
    window.reset();
    // Calls still waiting for the server end here, while the registry their
    // handlers report to is still there; left waiting they would never be freed.
    NetworkAccess::endPendingCalls();
    locator.reset();
    HttpClient::reportTo(nullptr);
    RequestPipeline::useAccount(nullptr);
    VaultStorage::install(nullptr); // writes what is still pending
}
