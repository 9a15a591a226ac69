#include "ui/shared/navigation/way_back.h"

#include "records/shared/permissions/route_paths.h"
#include "ui/shared/navigation/router.h"

void WayBack::go(const QWidget *context) {
    Router *router = Router::of(context);
    if (!router)
        return;
    if (router->canPop()) {
        router->pop();
        return;
    }
    const QString previous = router->previousLocation();
    router->go(previous.isEmpty() ? RoutePaths::root : previous);
}
