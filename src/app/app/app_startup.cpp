#include "app/app_startup.h"

#include "app/my_app.h"
#include "app/set_up_locators.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/network/network_access.h"
#include "server/network/request_pipeline.h"
#include "server/network/server_account.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"

QCoro::Task<std::unique_ptr<MyApp>> AppStartup::start(Preferences *preferences,
                                                      std::shared_ptr<VaultStorage> vault,
                                                      QString systemLanguage) {
    // Every DatabaseService, the registry's included, works on this vault, and
    // the server client on the account it keeps.
    RequestPipeline::useAccount(std::make_shared<ServerAccount>(vault));
    VaultStorage::install(std::move(vault));
    setUpLocators(preferences);
    co_await locator.get<DatabaseService>()->initDatabase();
    Localization::instance().init(preferences, systemLanguage);
    auto window = std::make_unique<MyApp>(preferences);
    window->show();
    co_return window;
}

void AppStartup::finish(std::unique_ptr<MyApp> window) {
    window.reset();
    // Calls still waiting for the server end here, while the registry their
    // handlers report to is still there; left waiting they would never be freed.
    NetworkAccess::endPendingCalls();
    locator.reset();
    RequestPipeline::useAccount(nullptr);
    VaultStorage::install(nullptr); // writes what is still pending
}
