#include "app/set_up_locators.h"

#include "app/features.h"
#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "domain/order_editor/receipt_paper.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/till/cash_drawer.h"
#include "domain/till/customer_display_feed.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/account/auth_repository.h"
#include "server/drawer/drawer_balance_repository.h"
#include "server/network/session.h"
#include "server/till/till_settings_store.h"
#include "server/vault/database_service.h"
#include "ui/shared/plugins/document_tools.h"
#include "ui/shared/plugins/plugin_loader.h"
#include "ui/shell/feature_registry.h"

#include <memory>

namespace {
// Ends the session when the user signs out: what the next user opens is made
// anew, and nothing of this user stays in memory to be shown.
void endSessionsAtSignOut(AuthBloc *auth) {
    // Shared: the holder calls copies of its listeners.
    auto signedIn = std::make_shared<bool>(auth->state()->isAuthenticated);
    auth->listen(auth, [auth, signedIn](const AuthBloc::StatePtr &state) {
        if (*signedIn && !state->isAuthenticated) {
            locator.endSession();
            auth->userData().set(CurrentUserModel{});
        }
        *signedIn = state->isAuthenticated;
    });
}
} // namespace

void setUpLocators(Preferences *preferences, std::shared_ptr<VaultStorage> storage) {
    // The channel and the vault first: the account state uses both, and the
    // registry releases in reverse order.
    UIBloc *ui = locator.registerSingleton(std::make_unique<UIBloc>());
    DatabaseService *vault = locator.registerSingleton(
        storage ? std::make_unique<DatabaseService>(std::move(storage))
                : std::make_unique<DatabaseService>());
    // The features' pages are known once every feature has registered, before
    // anything reads them.
    FeaturePages *declared = locator.registerSingleton(std::make_unique<FeaturePages>());
    AuthBloc *auth = locator.registerSingleton(
        std::make_unique<AuthBloc>(*ui, *vault, *declared, std::make_shared<AuthRepository>()));
    // The company's data belongs to the session the sign-in opens.
    auth->setReloadCompany([] { locator.get<CompanyBloc>()->add(GetCompanyDataEvent{}); });
    // The till's hardware belongs to the computer, whoever is signed in.
    CashDrawer *drawer = locator.registerSingleton(
        std::make_unique<CashDrawer>(*ui, std::make_shared<TillSettingsStore>(preferences),
                                     std::make_shared<DrawerBalanceRepository>()));
    CustomerDisplayFeed *display =
        locator.registerSingleton(std::make_unique<CustomerDisplayFeed>());
    // The paper of the user's printer, as the system's printing tells it: a
    // receipt printer gets its documents as receipts.
    ReceiptPaper::usePrinters([](const QString &printer) -> std::optional<QString> {
        DocumentTools *tools = PluginLoader::documents();
        return tools ? tools->rollPaper(printer, {}) : std::nullopt;
    });
    auto pages = std::make_shared<QStringList>();
    const AppContext *context = locator.registerSingleton(std::make_unique<AppContext>(AppContext{
        *vault, *ui, *auth, []() -> SettingsUserBloc & { return *locator.get<SettingsUserBloc>(); },
        [pages](const QString &path) { return pages->contains(path); }, *declared, *drawer,
        *display, []() -> const SellersBloc & { return *locator.get<SellersBloc>(); }}));
    // Registered once, for the run: the router takes its rows from here.
    FeatureRegistry *features =
        locator.registerSingleton(std::make_unique<FeatureRegistry>(*context, &locator));
    registerFeatures(*features);
    *pages = features->pagePaths();
    *declared = features->pages();
    endSessionsAtSignOut(auth);
    // A call without a complete token pair, or a failed refresh, signs the user out.
    Session::setSignOutHandler([] {
        if (locator.isRegistered<AuthBloc>())
            locator.get<AuthBloc>()->add(SetUnauthenticatedEvent{});
    });
}
