#pragma once

#include "registered.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/account/auth_repository.h"
#include "server/vault/database_service.h"

#include <memory>

// The registry's AuthBloc with a switch for the sign-in state, so views that
// follow the state can be tested without a server.
class TestAuthBloc : public AuthBloc {
public:
    using AuthBloc::AuthBloc;

    void setAuthenticated(bool isAuthenticated) { emitState(AuthStates(isAuthenticated)); }

    // Over the registry's UI channel, vault and declared pages, each registered
    // first when missing.
    static TestAuthBloc *registerIn(Locator &registry) {
        auto *bloc = new TestAuthBloc(
            registeredIn<UIBloc>(registry), registeredIn<DatabaseService>(registry),
            registeredIn<FeaturePages>(registry), std::make_shared<AuthRepository>());
        registry.registerSingleton<AuthBloc>(std::unique_ptr<AuthBloc>(bloc));
        return bloc;
    }
};
