// The server's routes: each resource's folder adds its own (the list of them
// is made by the build, CMakeLists.txt); tst_contract checks that every
// operation of the shared table has one.
#include "resources/routes.h"

#include "resources/resource_list.inc"

const QList<Route> &routeTable() {
    static const QList<Route> table = [] {
        Routes routes;
        KELO_ADD_EACH_RESOURCE(routes);
        return routes.list();
    }();
    return table;
}

void addAllRoutes(ApiServer &server, const Resources &resources) {
    for (const Route &route : routeTable())
        server.add(
            QByteArray::fromStdString(std::string(ApiOperation::verbText(route.operation->verb))),
            QString::fromUtf8(route.operation->path.data(),
                              qsizetype(route.operation->path.size())),
            route.operation->access == ApiAccess::Anonymous ? ApiServer::Access::Anonymous
                                                            : ApiServer::Access::SignedIn,
            [resources, handler = route.handler](const Call &call) {
                return handler(resources, call);
            });
}
