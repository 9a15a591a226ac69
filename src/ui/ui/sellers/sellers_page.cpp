/*
 * Describes the sellers list to the shared list tab: its columns, dialog titles, edit form and
 * read-only view. The constructor gathers these in one parts object, hands it with the bloc to
 * showRecords and calls start on the result.
 */
#include "ui/sellers/sellers_page.h"

#include "ui/sellers/sellers_form.h"
#include "ui/sellers/sellers_form_read_only.h"

namespace {
// The second column's sort key is "SellerKey", without the blank its header has, so the two texts
// are not interchangeable.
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
    const SettingsTabParts<SellerModel> parts{
        .createTitle = QStringLiteral("Create Seller"),
        .infoTitle = QStringLiteral("Seller"),
        .editTitle = QStringLiteral("Edit Seller"),
        .deleteTitle = QStringLiteral("Delete Seller"),
        .columns = columns,
        // The information is the sellers' own read-only form.
        .infoView =
            [this, &bloc](const SellerModel &s) {
                // The lambda runs after the constructor, so it asks the page for its grants
                // through `this` and does not capture the constructor's reference parameter.
                return new SellersFormReadOnly(bloc, this->grants(), s);
            },
        .form = recordForm<SellersForm>(bloc),
        .nameOf = &SellerModel::name,
    };
    showRecords<ActionKeys::Sellers>(bloc, ui, parts).start();
}
