#include "ui/sellers/sellers_page.h"

#include "ui/sellers/sellers_form.h"
#include "ui/sellers/sellers_form_read_only.h"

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
    const auto makeForm = [&bloc](const std::optional<Row> &s) { return new SellersForm(bloc, s); };
    // The information is the sellers' own read-only form.
    const auto makeInfo = [this, &bloc](const Row &s) {
        return new SellersFormReadOnly(bloc, this->grants(), s);
    };
    bindRows<SettingsSellersBloc, Row>(bloc, ui, &SettingsSellerStateModel::rows, columns,
                                       operations)
        .opens<ShowSellerInfo>(form(QStringLiteral("Seller"), makeInfo))
        .opens<ShowCreateSeller>(form(QStringLiteral("Create Seller"), makeForm))
        .opens<ShowUpdateSeller>(form(QStringLiteral("Edit Seller"), makeForm))
        .opens<ShowDeleteSeller>(confirmDelete<Row>(
            QStringLiteral("Delete Seller"), [](const Row &s) { return s.name; },
            [&bloc](const Row &s) { bloc.add(DeleteSellerEvent(DeleteSellerRequest{s.id})); }))
        .start();
}
