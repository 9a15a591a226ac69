/*
 * Builds the sellers list with its search bar and leaves following the bloc to a ListBinding. The
 * binding gets a function that fills the table from a model, and for each dialog state what to
 * open.
 */
#include "ui/sellers/sellers_page.h"

#include "platform/registry/locator.h"
#include "ui/sellers/create_seller_view.h"
#include "ui/sellers/delete_seller_view.h"
#include "ui/sellers/info_seller_view.h"
#include "ui/sellers/sellers_search_bar.h"
#include "ui/sellers/sellers_table.h"
#include "ui/sellers/update_seller_view.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

SellersPage::SellersPage(int page, std::optional<QString> orderBy, std::optional<QString> orderType,
                         std::optional<QString> query, QWidget *parent)
    : QWidget(parent)
    , _list(new ListPage(
          route, ListQuery{page, std::move(orderBy), std::move(orderType), query}.record(), this)) {
    auto *bloc = locator.get<SettingsSellersBloc>();
    _searchBar = new SellersSearchBar(query, bloc);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    auto *binding =
        new ListBinding<SettingsSellersBloc>(this, _list, bloc, locator.get<UIBloc>(),
                                             [this, bloc](const SettingsSellerStateModel &model) {
                                                 SellersTable::show(_list, model, bloc);
                                             });
    // ShowCreateSeller has no seller to hand on, so a lambda drops the state; the other three
    // register their open function directly, which takes the opener and a seller.
    binding->opens<ShowSellerInfo>(&InfoSellerView::open)
        .opens<ShowCreateSeller>([this](const ShowCreateSeller &) { CreateSellerView::open(this); })
        .opens<ShowUpdateSeller>(&UpdateSellerView::open)
        .opens<ShowDeleteSeller>(&DeleteSellerView::open);
    // Comes after the opens calls, so that the dialogs are registered before the binding begins
    // its work.
    binding->start();
}
