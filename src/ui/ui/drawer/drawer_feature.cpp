/*
 * Registers the cash drawer with the application: a DrawerBalanceBloc for each session, and the
 * page entry whose route uses it. Visiting the route first sends the load event to the bloc and
 * then returns a factory that builds the page on that same bloc.
 */
#include "ui/drawer/drawer_feature.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "records/drawer/drawer_permissions.h"
#include "server/drawer/drawer_balance_repository.h"
#include "ui/drawer/drawer_balance_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerDrawer(FeatureRegistry &features) {
    const AppContext &context = features.context();
    const SessionHolder<DrawerBalanceBloc> balance =
        features.addPerSession<DrawerBalanceBloc>([&context] {
            // The context is captured by reference here and in the route below, so it must outlive
            // the registered callbacks.
            return std::make_unique<DrawerBalanceBloc>(context.ui,
                                                       std::make_shared<DrawerBalanceRepository>());
        });
    const FeaturePage drawer{
        .path = DrawerBalancePage::route,
        .order = 80,
        .label = QStringLiteral("Drawer_Balance"),
        .icon = QStringLiteral("inbox_trays"),
        .module = QStringLiteral("drawerbalance"),
        .actions = {ActionKeys::DrawerBalance::userFilter,
                    ActionKeys::DrawerBalance::documentFilter, ActionKeys::DrawerBalance::pdfExport,
                    ActionKeys::DrawerBalance::excelExport, ActionKeys::DrawerBalance::openDrawer}};
    // Every visit loads page 1 of the drawer the server chooses (today's, the
    // signed-in user's).
    features.addPage(drawer,
                     FramedRoute::home(context, drawer, [&context, balance](const RouterState &) {
                         // The load starts here and not in the page factory, so building the page
                         // sends no event of its own from this code.
                         balance->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
                         return PageFactory([&context, balance] {
                             return std::make_unique<DrawerBalancePage>(context, *balance);
                         });
                     }));
}
