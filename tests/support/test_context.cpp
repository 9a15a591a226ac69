/*
 * Fills a registry with what an AppContext needs, then runs the program's feature registration
 * over that context. The two need each other: the features are built on the context, while the
 * context must know the pages that the features declare. So the context is made first with an
 * empty page list and an empty-handed declaration, and both are filled once the features are
 * registered.
 */
#include "test_context.h"

#include "registered.h"
#include "test_auth_bloc.h"

#include "app/features.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/till/cash_drawer.h"
#include "domain/till/customer_display_feed.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/drawer/drawer_balance_repository.h"
#include "server/till/till_settings_store.h"
#include "server/vault/database_service.h"
#include "ui/shell/feature_registry.h"

#include <memory>

// Returned by value, so the pages outlive the local registry.
FeaturePages TestContext::programPages() {
    Locator registry;
    return of(registry).pages;
}

const AppContext &TestContext::of(Locator &registry,
                                  const std::function<void(FeatureRegistry &)> &more) {
    // An existing context is given back as it is, and `more` is not run for it.
    if (registry.isRegistered<AppContext>())
        return *registry.get<AppContext>();
    FeaturePages &declared = registeredIn<FeaturePages>(registry);
    if (!registry.isRegistered<AuthBloc>())
        TestAuthBloc::registerIn(registry);
    registeredIn<SettingsUserBloc>(registry);
    // The till's settings in memory: a test never reaches this computer's drawer.
    if (!registry.isRegistered<CashDrawer>())
        registry.registerSingleton(std::make_unique<CashDrawer>(
            registeredIn<UIBloc>(registry), std::make_shared<TillSettingsStore>(nullptr),
            std::make_shared<DrawerBalanceRepository>()));
    CustomerDisplayFeed &display = registeredIn<CustomerDisplayFeed>(registry);
    // The program's pages: those its features register rows for.
    auto pages = std::make_shared<QStringList>();
    // The lambdas look their holders up when called, so SellersBloc, which is not registered here,
    // is needed only by a test that reaches it. They keep a reference to the registry, which must
    // outlive them.
    const AppContext &context = *registry.registerSingleton(std::make_unique<AppContext>(AppContext{
        registeredIn<DatabaseService>(registry), registeredIn<UIBloc>(registry),
        *registry.get<AuthBloc>(),
        [&registry]() -> SettingsUserBloc & { return *registry.get<SettingsUserBloc>(); },
        [pages](const QString &path) { return pages->contains(path); }, declared,
        *registry.get<CashDrawer>(), display,
        [&registry]() -> const SellersBloc & { return *registry.get<SellersBloc>(); }}));
    // The program's rows, without its session holders: a test registers the
    // holders it needs.
    FeatureRegistry &features =
        *registry.registerSingleton(std::make_unique<FeatureRegistry>(context));
    registerFeatures(features);
    if (more)
        more(features);
    *pages = features.pagePaths();
    // Assigned into the object registered earlier, not registered anew, so that references to it
    // see the pages, those of `more` included.
    declared = features.pages();
    return context;
}
