#include "ui/sellers/sellers_table.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/pictures/icon_actions.h"

namespace {
constexpr int actionIconSize = 22;
constexpr int actionGap = 4;
} // namespace

QList<TableColumn<SellerModel>> SellersTable::columns(SettingsSellersBloc &bloc,
                                                      const RoutePermission &grants) {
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
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget =
                   [&bloc, grants](const SellerModel &seller, QWidget *parent) {
                       return actions(seller, bloc, grants, parent);
                   }},
    };
}

QWidget *SellersTable::actions(const SellerModel &seller, SettingsSellersBloc &bloc,
                               const RoutePermission &grants, QWidget *parent) {
    return IconActions::row(
        {
            {.tooltip = QStringLiteral("Edit"),
             .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
             .color = ActionColors::primary(),
             .actionKey = ActionKeys::Sellers::edit,
             .onPressed = [&bloc, seller] { bloc.add(ShowUpdateSellerEvent(seller)); },
             .name = QStringLiteral("editButton")},
            {.tooltip = QStringLiteral("Delete"),
             .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
             .color = ActionColors::redAccent(),
             .actionKey = ActionKeys::Sellers::delete_,
             .onPressed = [&bloc, seller] { bloc.add(ShowDeleteSellerEvent(seller)); },
             .name = QStringLiteral("deleteButton")},
        },
        grants, actionIconSize, actionGap, parent);
}

void SellersTable::show(ListPage *list, const SettingsSellerStateModel &model,
                        SettingsSellersBloc &bloc, const RoutePermission &grants) {
    list->showPage<SellerModel>(
        columns(bloc, grants), model.sellers, model.metadata,
        [&bloc](const SellerModel &seller) { bloc.add(ShowSellerInfoEvent(seller)); });
}
