/*
 * Ties the sellers list to the registered SettingsSellersBloc. A state takes two paths: listen
 * opens a dialog or passes on a message for the states that ask for it, and build fills the table
 * from the model. The model last drawn is kept in _shown, so states that change nothing in the
 * list do not redraw it.
 */
#include "ui/pages/settings/sellers/sellers_page.h"

#include "domain/blocs/ui/ui_bloc.h"
#include "locators/locator.h"
#include "router/routes/list_query.h"
#include "ui/views/settings/sellers/create_seller_view.h"
#include "ui/views/settings/sellers/delete_seller_view.h"
#include "ui/views/settings/sellers/info_seller_view.h"
#include "ui/views/settings/sellers/update_seller_view.h"
#include "ui/widgets/misc/list_page.h"
#include "ui/widgets/settings/sellers/sellers_search_bar.h"
#include "ui/widgets/settings/sellers/sellers_table.h"

#include <QVBoxLayout>

// `query` is copied into the ListQuery, not moved like the sort values, because the search bar is
// built from it as well.
SellersPage::SellersPage(int page, std::optional<QString> orderBy, std::optional<QString> orderType,
                         std::optional<QString> query, QWidget *parent)
    : QWidget(parent)
    , _bloc(locator.get<SettingsSellersBloc>())
    , _list(new ListPage(
          route, ListQuery{page, std::move(orderBy), std::move(orderType), query}.record(), this))
    , _searchBar(new SellersSearchBar(query)) {
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    // The bloc comes from the locator and may already hold a state, so that one is drawn at once.
    // It does not go through listen, so a dialog state left from before is not opened again.
    build(_bloc->state());
    _bloc->listen(this, [this](const SettingsSellersBloc::StatePtr &state) {
        listen(state);
        build(state);
    });
}

void SellersPage::build(const SettingsSellersBloc::StatePtr &state) {
    if (dynamic_cast<const LoadingSeller *>(state.get())) {
        // The loading view takes the place of the table. Forgetting the model makes the next state
        // draw the table even if its sellers are the same as before.
        _shown.reset();
        _list->showLoading();
        return;
    }
    if (_shown == state->model)
        return;
    _shown = state->model;
    SellersTable::show(_list, state->model);
}

void SellersPage::listen(const SettingsSellersBloc::StatePtr &state) {
    if (const auto *info = dynamic_cast<const ShowSellerInfo *>(state.get()))
        InfoSellerView::open(this, info->seller);
    else if (dynamic_cast<const ShowCreateSeller *>(state.get()))
        CreateSellerView::open(this);
    else if (const auto *update = dynamic_cast<const ShowUpdateSeller *>(state.get()))
        UpdateSellerView::open(this, update->seller);
    else if (const auto *remove = dynamic_cast<const ShowDeleteSeller *>(state.get()))
        DeleteSellerView::open(this, remove->seller);
    else if (const auto *message = dynamic_cast<const SellersMessage *>(state.get()))
        locator.get<UIBloc>()->add(MessageEvent(message->message));
}
