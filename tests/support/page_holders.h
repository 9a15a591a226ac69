#pragma once

#include "test_context.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "ui/order_editor/editor_services.h"

#include <type_traits>

class CurrentUserData;
class DatabaseService;
class UIBloc;

// A page's own state holder, made as its page makes it, over the run of the
// registry (which a ServerSession or the test has filled): an editor with the
// UI channel, the vault and the in-memory user, a stored document's view with
// the UI channel and the user, anything else as it is.
template <typename Holder> Holder *madeOnRegistry() {
    const AppContext &context = TestContext::of(locator);
    if constexpr (std::is_constructible_v<Holder, UIBloc &, DatabaseService &, CurrentUserData &>)
        return new Holder(context.ui, context.vault, context.auth.userData());
    else if constexpr (std::is_constructible_v<Holder, UIBloc &, CurrentUserData &>)
        return new Holder(context.ui, context.auth.userData());
    else
        return new Holder;
}

// What an editor page hands its views, from the registry.
inline order_editor::EditorServices registryEditorServices() {
    return order_editor::EditorServices::of(TestContext::of(locator), *locator.get<SellersBloc>(),
                                            *locator.get<ClientsBloc>());
}
