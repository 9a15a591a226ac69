#include "test_context.h"

#include "registered.h"
#include "test_auth_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"

#include <memory>

const AppContext &TestContext::of(Locator &registry) {
    if (registry.isRegistered<AppContext>())
        return *registry.get<AppContext>();
    if (!registry.isRegistered<AuthBloc>())
        TestAuthBloc::registerIn(registry);
    registeredIn<SettingsUserBloc>(registry);
    return *registry.registerSingleton(std::make_unique<AppContext>(AppContext{
        registeredIn<DatabaseService>(registry), registeredIn<UIBloc>(registry),
        *registry.get<AuthBloc>(),
        [&registry]() -> SettingsUserBloc & { return *registry.get<SettingsUserBloc>(); }}));
}
