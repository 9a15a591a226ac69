#include "ui/sellers/sellers_page.h"

#include "ui/sellers/create_seller_view.h"
#include "ui/sellers/delete_seller_view.h"
#include "ui/sellers/info_seller_view.h"
#include "ui/sellers/update_seller_view.h"

namespace {
QList<TableColumn<SellerModel>> columns() {
    using Column = TableColumn<SellerModel>;
    return {
        Column{.header = QStringLiteral("Name"),
               .text = [](const SellerModel &s) { return s.name; },
               .sortKey = QStringLiteral("Name"),
               .tooltip = [](const SellerModel &s) { return s.name; },
               .narrowLine = 1},
        Column{.header = QStringLiteral("Seller Key"),
               .text = [](const SellerModel &s) { return s.sellerKey; },
               .sortKey = QStringLiteral("SellerKey"),
               .narrowLine = 2},
    };
}
} // namespace

SellersPage::SellersPage(SettingsSellersBloc &bloc, UIBloc &ui, const RoutePermission &grants,
                         const ListQuery &query, QWidget *parent)
    : ListTab(route, grants, query, parent) {
    using Row = SellerModel;
    offerCreate(QStringLiteral("Create Seller"), ActionKeys::Sellers::create,
                [&bloc] { bloc.add(ShowCreateSellerEvent()); });
    const auto operations =
        RecordOperations<Row>::posting<ShowSellerInfoEvent, ShowUpdateSellerEvent,
                                       ShowDeleteSellerEvent>(bloc, ActionKeys::Sellers::edit,
                                                              ActionKeys::Sellers::delete_);
    // The seller dialogs are the sellers' own views.
    bindRows<SettingsSellersBloc, Row>(bloc, ui, &SettingsSellerStateModel::sellers, columns,
                                       operations)
        .opens<ShowSellerInfo>([this, &bloc](const ShowSellerInfo &state) {
            InfoSellerView::open(this, bloc, this->grants(), state.record);
        })
        .opens<ShowCreateSeller>(
            [this, &bloc](const ShowCreateSeller &) { CreateSellerView::open(this, bloc); })
        .opens<ShowUpdateSeller>([this, &bloc](const ShowUpdateSeller &state) {
            UpdateSellerView::open(this, bloc, state.record);
        })
        .opens<ShowDeleteSeller>([this, &bloc](const ShowDeleteSeller &state) {
            DeleteSellerView::open(this, bloc, state.record);
        })
        .start();
}
