#include "test_context.h"

#include "registered.h"
#include "test_auth_bloc.h"

#include "app/features.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "ui/shell/feature_registry.h"

#include <memory>

const AppContext &TestContext::of(Locator &registry) {
    if (registry.isRegistered<AppContext>())
        return *registry.get<AppContext>();
    if (!registry.isRegistered<AuthBloc>())
        TestAuthBloc::registerIn(registry);
    registeredIn<SettingsUserBloc>(registry);
    // The program's pages: those its features register rows for.
    auto pages = std::make_shared<QStringList>();
    const AppContext &context = *registry.registerSingleton(std::make_unique<AppContext>(AppContext{
        registeredIn<DatabaseService>(registry), registeredIn<UIBloc>(registry),
        *registry.get<AuthBloc>(),
        [&registry]() -> SettingsUserBloc & { return *registry.get<SettingsUserBloc>(); },
        [pages](const QString &path) { return pages->contains(path); }}));
    FeatureRegistry rows(context);
    registerFeatures(rows);
    *pages = rows.pagePaths();
    return context;
}
