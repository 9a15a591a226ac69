#include "ui/shared/navigation/way_back.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/navigation/router_state.h"

namespace {
// The router of `context` when it has no page stacked to go back to (it pops
// that one), else null.
Router *unstacked(const QWidget *context) {
    Router *router = Router::of(context);
    if (router && router->canPop()) {
        router->pop();
        return nullptr;
    }
    return router;
}
} // namespace

void WayBack::go(const QWidget *context) {
    if (Router *router = unstacked(context)) {
        const QString previous = router->previousLocation();
        router->go(previous.isEmpty() ? RoutePaths::root : previous);
    }
}

void WayBack::up(const QWidget *context) {
    Router *router = unstacked(context);
    if (!router)
        return;
    const QString path = router->state().path();
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    const QString list = cut > 0 ? path.left(cut) : RoutePaths::root;
    const QString previous = router->previousLocation();
    router->go(RouterState::fromLocation(previous).path() == list ? previous : list);
}
