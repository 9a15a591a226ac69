#pragma once

#include "domain/shared/app_context.h"
#include "records/shared/permissions/feature_pages.h"

#include <functional>

class FeatureRegistry;
class Locator;

// The run's context for a test that fills the registry by hand.
namespace TestContext {

// The registry's AppContext; when it has none, one is made over its vault, UI
// channel, account state and profile holder, each registered first when it is
// missing (the account state as a TestAuthBloc); it knows the program's own
// pages, as the program's context does, and keeps the program's registered
// features (their rows and pages) for the router and the sign-in rule.
// `more` registers features of a test's own beside the program's.
const AppContext &of(Locator &registry, const std::function<void(FeatureRegistry &)> &more = {});

// The pages the program's features declare, with their permissions.
FeaturePages programPages();

} // namespace TestContext
