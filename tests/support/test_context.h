#pragma once

#include "domain/shared/app_context.h"

class Locator;

// The run's context for a test that fills the registry by hand.
namespace TestContext {

// The registry's AppContext; when it has none, one is made over its vault, UI
// channel, account state and profile holder, each registered first when it is
// missing (the account state as a TestAuthBloc); it knows the program's own
// pages, as the program's context does.
const AppContext &of(Locator &registry);

} // namespace TestContext
