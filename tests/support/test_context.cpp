#include "test_context.h"

#include "test_auth_bloc.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"

#include <memory>

namespace {
template <typename T> T &registered(Locator &registry) {
    if (!registry.isRegistered<T>())
        registry.registerSingleton(std::make_unique<T>());
    return *registry.get<T>();
}
} // namespace

const AppContext &TestContext::of(Locator &registry) {
    if (registry.isRegistered<AppContext>())
        return *registry.get<AppContext>();
    if (!registry.isRegistered<AuthBloc>())
        TestAuthBloc::registerIn(registry);
    registered<SettingsUserBloc>(registry);
    return *registry.registerSingleton(std::make_unique<AppContext>(AppContext{
        registered<DatabaseService>(registry), registered<UIBloc>(registry),
        *registry.get<AuthBloc>(),
        [&registry]() -> SettingsUserBloc & { return *registry.get<SettingsUserBloc>(); }}));
}
