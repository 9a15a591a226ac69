#include "ui/sellers/sellers_page.h"

#include "ui/sellers/create_seller_view.h"
#include "ui/sellers/delete_seller_view.h"
#include "ui/sellers/info_seller_view.h"
#include "ui/sellers/sellers_search_bar.h"
#include "ui/sellers/sellers_table.h"
#include "ui/sellers/update_seller_view.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

SellersPage::SellersPage(SettingsSellersBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                         const ListQuery &query, QWidget *parent)
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this)) {
    _searchBar = new SellersSearchBar(query.query, bloc, _grants);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    auto *binding = new ListBinding<SettingsSellersBloc>(
        this, _list, bloc, ui, [this, &bloc](const SettingsSellerStateModel &model) {
            SellersTable::show(_list, model, bloc, _grants);
        });
    binding
        ->opens<ShowSellerInfo>([this, &bloc](const ShowSellerInfo &state) {
            InfoSellerView::open(this, bloc, _grants, state.record);
        })
        .opens<ShowCreateSeller>(
            [this, &bloc](const ShowCreateSeller &) { CreateSellerView::open(this, bloc); })
        .opens<ShowUpdateSeller>([this, &bloc](const ShowUpdateSeller &state) {
            UpdateSellerView::open(this, bloc, state.record);
        })
        .opens<ShowDeleteSeller>([this, &bloc](const ShowDeleteSeller &state) {
            DeleteSellerView::open(this, bloc, state.record);
        });
    binding->start();
}
