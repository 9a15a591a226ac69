#pragma once

#include "server/vault/route_permission.h"
#include "ui/shell/feature_registry.h"
#include "ui/shell/framed_route.h"

#include <memory>
#include <type_traits>

// The row of a settings list tab `Tab` on its session holder `holder`, in the
// tab page `TabPage`: the tab's list query posts the holder's search `Search`,
// and fetches again the lists of `choices` (ChoicesBlocs) its forms offer; the
// tab is made from the holder, the choices, the UI channel (or, for a tab that
// takes it, the whole context), the stored user's grants and the query.
template <typename TabPage, typename Tab, typename Search, typename Holder, typename... Choices>
Route listTabRoute(const AppContext &context, const FeaturePage &tab, SessionHolder<Holder> holder,
                   SessionHolder<Choices>... choices) {
    return FramedRoute::settingsList<TabPage>(
        context, tab,
        [holder, choices...](const ListQuery &query) {
            holder->add(Search(query.record()));
            (choices->add(typename Choices::Fetch()), ...);
        },
        [&context, holder, choices...](const ListQuery &query) {
            const RoutePermission grants(context.vault);
            if constexpr (std::is_constructible_v<Tab, Holder &, Choices &..., UIBloc &,
                                                  RoutePermission, const ListQuery &>)
                return std::make_unique<Tab>(*holder, *choices..., context.ui, grants, query);
            else
                return std::make_unique<Tab>(*holder, context, grants, query);
        });
}
