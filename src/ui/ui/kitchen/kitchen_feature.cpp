/*
 * Registers the kitchen board with one KitchenBloc per session and a page for its route. Opening
 * the route first adds a fetch event to the session's bloc and then returns a factory, which makes
 * a KitchenPage over that same bloc.
 */
#include "ui/kitchen/kitchen_feature.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "server/kitchen/kitchen_repository.h"
#include "ui/kitchen/kitchen_page.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

void registerKitchen(FeatureRegistry &features) {
    const AppContext &context = features.context();
    // The context is captured by reference here and in the route's callbacks, so it must live as
    // long as they can be called.
    const SessionHolder<KitchenBloc> boardHolder = features.addPerSession<KitchenBloc>([&context] {
        return std::make_unique<KitchenBloc>(context.ui, std::make_shared<KitchenRepository>());
    });
    const FeaturePage board{.path = KitchenPage::route,
                            .order = 90,
                            .label = QStringLiteral("Kitchen"),
                            .icon = QStringLiteral("kitchen"),
                            .module = QStringLiteral("chefview")};
    // Opening the board always shows every family; the stored family returns
    // with the first refresh.
    features.addPage(
        board, FramedRoute::home(context, board, [&context, boardHolder](const RouterState &) {
            // The event is added before the page is made, so KitchenPage starts from the state the
            // bloc has after it.
            boardHolder->add(FetchOrdersEvent(KitchenOrderRequest{std::nullopt, false}));
            return PageFactory([&context, boardHolder] {
                return std::make_unique<KitchenPage>(context, *boardHolder);
            });
        }));
}
