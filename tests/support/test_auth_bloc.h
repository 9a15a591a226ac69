#pragma once

#include "domain/account/auth_bloc.h"
#include "platform/registry/locator.h"

#include <memory>

// The registry's AuthBloc with a switch for the sign-in state, so views that
// follow the state can be tested without a server.
class TestAuthBloc : public AuthBloc {
public:
    void setAuthenticated(bool isAuthenticated) { emitState(AuthStates(isAuthenticated)); }

    static TestAuthBloc *registerIn(Locator &registry) {
        auto *bloc = new TestAuthBloc;
        registry.registerSingleton<AuthBloc>(std::unique_ptr<AuthBloc>(bloc));
        return bloc;
    }
};
